#pragma once

namespace quietus::apps {

// Remembers the day of the first launch, in universal time, and reports how many days ago that was.
class RetentionInfo {
public:
    static void Initialize();
    static void SendLoginEvent();
    static int RetentionDay();
};

} // namespace quietus::apps
