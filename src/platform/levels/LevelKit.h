#pragma once

#include "platform/content/Asset.h"
#include "platform/content/FieldReader.h"
#include "platform/content/Template.h"

#include <map>
#include <string>

namespace quietus {

using JsonFields = std::map<std::string, Json>;

// What a block of one character in the plan becomes.
enum class PlanFit {
    Cell,    // a thing in every cell
    Center,  // one thing in its middle
    Stretch, // one thing, scaled from a square unit to cover it
};

// A piece of a thing that stands elsewhere in the level, such as a door's key. Nodes are named by their path.
struct KindPart {
    void Describe(FieldVisitor& fields);

    std::string node;                         // moved to the part's one point, and switched on
    std::map<std::string, Template<>> copies; // under each of these nodes, one at each of its points
    Template<> cable;                         // one unit long in z; laid from each point to the thing
    std::string cableContainer;
    bool cableEndsAlongX = false; // of the thing; otherwise along its z
};

// Something that level files place by a short name; see docs/levels.md.
class LevelKind final : public Asset {
public:
    void Describe(FieldVisitor& fields) override;

    Template<> source;
    std::string component; // the class, on the template's root, that "set" and the routes write to
    JsonFields set;
    JsonFields node;
    std::map<std::string, JsonFields> routes; // the fields to set when a thing has that route; "$" stands for it
    std::map<std::string, KindPart> parts;
    PlanFit fit = PlanFit::Cell;
    bool alignsWithWalls = false;
    bool needsFloor = true;
};

// All that the level loader knows of the game: what a level is made from and what a plan's characters mean.
class LevelKit final : public Asset {
public:
    // Cells of one sort, merged into blocks of a unit-cube template.
    struct Surface {
        void Describe(FieldVisitor& fields);

        Template<> piece;
        std::string container;
        float top = 0.f; // world units, -20 to 20
        float bottom = 0.f;
    };

    // Big shapes scattered around the plan.
    struct Backdrop {
        void Describe(FieldVisitor& fields);

        std::vector<Template<>> pieces; // unit cubes
        std::string container;
        float spacing = 6.f; // world units, 1 to 100
        Vec2 gap{1.5f, 4.f}; // from the plan's edge; these three are ranges
        Vec2 width{2.f, 4.f};
        Vec2 top{-3.f, -1.6f};
        float bottom = -5.f;
        int skylineRows = 0; // further rows beyond the far edge, up to 20
        float skylineRise = 0.f;
    };

    // By character. An entry is read only by the levels that draw it.
    struct Legend {
        void Read(const FieldReader& reader);

        std::map<std::string, FieldReader> entries;
    };

    void Describe(FieldVisitor& fields) override;

    // Null for a name that no file in the kinds folder has.
    Ref<LevelKind> FindKind(std::string_view name) const;

    Template<> root;
    std::string rootComponent;
    JsonFields rootFields;
    std::string thingsContainer;
    std::string routesContainer;
    std::string routeComponent;
    std::string routePointsField;
    std::string floorSurface; // what lies under things, unless the legend says otherwise
    std::map<std::string, Surface> surfaces;
    Backdrop backdrop;
    Legend legend;

private:
    void OnLoaded() override;

    std::string _kindsFolder;
    std::vector<std::string> _kindLibraries;
};

} // namespace quietus
