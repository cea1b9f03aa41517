// What analytics are told when a level starts or ends, and when the menu opens or closes.
#pragma once

#include "platform/content/Json.h"

#include <string>

namespace quietus::apps {

// An event's parameters, in order: {{"level", 3}, {"result", "win"}}.
using EventValues = Json::Members;

struct ProgressStartInfo {
    int PlayerLevel;
    std::string MissionName;
    std::string LevelName;
    int LevelCount;
    std::string Difficulty;
    int LevelLoop;
    bool IsRandom;
    std::string LevelType;
    std::string GameMode;

    EventValues ToDictionary() const;
};

// Written ProgressFailedInfo{level, time, reason, progress, continueValue}, where `level` is a `ProgressStartInfo`.
struct ProgressFailedInfo : ProgressStartInfo {
    std::string Time; // whole seconds
    std::string Reason;
    int Progress; // percent
    int ContinueValue;

    EventValues ToDictionary() const;
};

struct ProgressCompletedInfo : ProgressStartInfo {
    std::string Time;
    int Progress;
    int ContinueValue;

    EventValues ToDictionary() const;
};

struct MenuProgressOpenInfo {
    int PlayerLevel;
    std::string MissionName;
    std::string LevelName;
    int LevelCount;
    int LevelLoop;

    EventValues ToDictionary() const;
};

struct MenuProgressCloseInfo : MenuProgressOpenInfo {
    std::string Time;
    int Progress;
    int ContinueValue;

    EventValues ToDictionary() const;
};

} // namespace quietus::apps
