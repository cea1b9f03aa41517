/*
 * Expands a level file, a plan drawn in characters with a legend and a list of things, into one
 * template node for the whole level. LevelExpander reads the plan and the kit first, then fills
 * `_level` container by container through AddNode. The legend has to be read before surfaces and
 * things, which look symbols up in it. Reading points records which markers are used, so the check
 * for unknown symbols must come after all the things.
 */
#include "platform/levels/LevelFile.h"

#include "platform/content/Describe.h"
#include "platform/levels/LevelBlocks.h"

#include <fmt/core.h>
#include <set>

namespace quietus {
namespace {

constexpr std::string_view kDefaultKit = "levelkit/Kit";
// Define accepts this name without looking for it among the kit's surfaces.
constexpr std::string_view kNoSurface = "none";
// Far more than a level needs, and little enough that one loads in a moment whatever it holds.
constexpr std::size_t kMostPlanRows = 256;
constexpr std::size_t kMostPlanColumns = 64;
// The things that a level places, drawn and listed: the busiest places 208. Beyond this many, a level that stacks its
// guards on a few points would crawl.
constexpr std::size_t kMostThings = 512;
// Where things may stand and how large they may be: room for the largest plan with fog all round, and little enough
// that the physics and the navigation mesh stay exact and quick.
constexpr Within kReach{-300, 300}; // world units, in x and in z
constexpr Within kHeight{-20, 20};  // world units
constexpr Within kYaw{-360, 360};   // degrees
constexpr Within kScale{0.01, 100}; // each axis

// An empty yaw means that none was given, which differs from 0: the user of the point then picks a
// default, such as the route's direction or the thing's own yaw.
struct PlanPoint {
    Vec3 position;
    std::optional<float> yaw;
};

// Objects merge member by member; anything else is replaced.
void MergeInto(Json& target, const Json& changes) {
    // Merging {"b": {"d": 3}} into {"a": 1, "b": {"c": 2}} keeps a and c and adds d. Arrays are
    // replaced whole, not joined.
    if (!target.IsObject() || !changes.IsObject()) {
        target = changes;
        return;
    }
    for (const auto& [key, value] : changes.Entries()) {
        MergeInto(target[key], *value);
    }
}

void MergeFields(Json& target, const JsonFields& changes) {
    for (const auto& [key, value] : changes) {
        MergeInto(target[key], value);
    }
}

// Whatever the loader has no use for is left to the template builder, which refuses what it does not know either.
void PassOnOtherKeys(const FieldReader& source, const std::set<std::string_view>& own, Json& node) {
    // `own` must name each key that the caller has dealt with; a key left out ends up in the node
    // as well.
    for (const auto& [key, value] : source.Members()) {
        if (!own.contains(key)) {
            MergeInto(node[key], value.Value());
        }
    }
}

template <class T>
T MemberOr(const FieldReader& object, std::string_view key, T fallback) {
    return object.Has(key) ? object.Member(key).As<T>() : std::move(fallback);
}

float MemberWithin(const FieldReader& object, std::string_view key, Within bounds, float fallback) {
    return object.Has(key) ? ReadWithin<float>(object.Member(key), bounds) : fallback;
}

std::optional<float> ThingYaw(const FieldReader& thing, std::optional<float> fallback) {
    return thing.Has("yaw") ? std::optional{ReadWithin<float>(thing.Member("yaw"), kYaw)} : fallback;
}

// One number for every axis, or one for each; the template builder reads it in the end.
void RequireSaneScale(const FieldReader& thing) {
    if (!thing.Has("scale")) {
        return;
    }
    const FieldReader scale = thing.Member("scale");
    // A lone number is wrapped so that both forms share the loop. This only checks: the scale
    // itself reaches the node through PassOnOtherKeys.
    for (const FieldReader& axis : scale.Value().IsNumber() ? std::vector{scale} : scale.Elements()) {
        ReadWithin<float>(axis, kScale);
    }
}

Json ToJsonArray(const Vec3& vector) {
    return Json::MakeArray({vector.x, vector.y, vector.z});
}

void RequireOffOrigin(const Vec3& position, const FieldReader& place) {
    if (IsZero(position)) {
        place.Fail("nothing may stand at [0, 0], since a zero position means none");
    }
}

// In two straight runs, from a point in the thing's own space to its origin.
void LayCable(const KindPart& part, const Vec3& from, Json& thing) {
    // From (3, 0, 2) with cableEndsAlongX the corner is (3, 0, 0): a run of 2 along z, then one of
    // 3 along x.
    const Vec3 corner = part.cableEndsAlongX ? Vec3{from.x, 0.f, 0.f} : Vec3{0.f, 0.f, from.z};
    for (const auto& [start, end] : {std::pair{from, corner}, std::pair{corner, Vec3(0.f)}}) {
        // A point straight ahead or to the side leaves one run empty, with no length and no
        // direction to face.
        if (!IsZero(end - start)) {
            thing["overrides"][part.cableContainer]["children"].Append(
                Json::MakeObject({{"template", part.cable.Name()},
                                  {"position", ToJsonArray((start + end) / 2.f)},
                                  {"rotation", ToJsonArray(kUp * YawOf(end - start))},
                                  {"scale", ToJsonArray({1.f, 1.f, Distance(start, end)})}}));
        }
    }
}

// A point without a yaw takes the thing's.
void AddPart(const KindPart& part, const PlanPoint& point, const PlanPoint& thingPlace, Json& thing) {
    const float thingYaw = thingPlace.yaw.value_or(0.f);
    // The part is placed in the thing's own space, so the thing's position and yaw are taken out:
    // a point facing 90 on a thing facing 30 is turned by 60.
    const Vec3 position = AngleAxis(-thingYaw, kUp) * (point.position - thingPlace.position);
    Json placement = Json::MakeObject({{"active", true},
                                       {"position", ToJsonArray(position)},
                                       {"rotation", ToJsonArray(kUp * (point.yaw.value_or(thingYaw) - thingYaw))}});
    // A part can move a child that the template already has, add copies, or both. The template
    // name is put into the placement only afterwards, so that it doesn't reach the existing child.
    if (!part.node.empty()) {
        MergeInto(thing["overrides"][part.node], placement);
    }
    for (const auto& [container, copied] : part.copies) {
        placement["template"] = copied.Name();
        thing["overrides"][container]["children"].Append(placement);
    }
    if (part.cable) {
        LayCable(part, position, thing);
    }
}

FloorPlan ReadPlan(const FieldReader& source) {
    const std::vector<FieldReader> rows = source.Elements();
    if (rows.size() > kMostPlanRows) {
        source.Fail(fmt::format("a plan has at most {} rows, not {}", kMostPlanRows, rows.size()));
    }
    std::vector<std::string> text;
    for (const FieldReader& row : rows) {
        text.push_back(row.As<std::string>());
        // The length is counted in bytes, so a character that takes several bytes fills several
        // cells.
        if (text.back().size() > kMostPlanColumns) {
            row.Fail(fmt::format("a row has at most {} cells, not {}", kMostPlanColumns, text.back().size()));
        }
    }
    return FloorPlan(std::move(text));
}

// Good for one Expand, which moves the result out. It refers to the file and the kit without
// owning them, so both must outlive it.
class LevelExpander {
public:
    explicit LevelExpander(const FieldReader& file)
        : _file(file),
          _plan(ReadPlan(file.Member("plan"))),
          _kit(file.Has("kit") ? *file.Member("kit").As<Ref<LevelKit>>() : *Content::Load<LevelKit>(kDefaultKit)) {}

    Json Expand() {
        _level["template"] = _kit.root.Name();
        MergeFields(_level[_kit.rootComponent], _kit.rootFields);
        // Merged after the kit's fields, so the file's own values win.
        MergeFields(_level[_kit.rootComponent], MemberOr(_file, "set", JsonFields{}));

        ReadLegend();
        AddSurfaces();
        for (Json& node : ScatterBackdrop(_kit.backdrop, _plan)) {
            AddNode(_kit.backdrop.container, std::move(node));
        }
        for (const char symbol : _plan.Symbols()) {
            AddDrawnThings(symbol);
        }
        if (_file.Has("things")) {
            for (const FieldReader& thing : _file.Member("things").Elements()) {
                AddListedThing(thing);
            }
        }
        RequireFewEnoughThings();
        RequireSymbolsKnown();
        // These come last and win over what was built above. An array among them, such as a
        // container's "children", replaces the one already there.
        PassOnOtherKeys(_file, {"plan", "kit", "legend", "things", "set"}, _level);
        return std::move(_level);
    }

private:
    void ReadLegend() {
        // The kit's entries go first so that the file can redefine them.
        for (const auto& [key, entry] : _kit.legend.entries) {
            Define(key, entry);
        }
        if (_file.Has("legend")) {
            for (const auto& [key, entry] : _file.Member("legend").Members()) {
                Define(key, entry);
            }
        }
    }

    void Define(std::string_view key, const FieldReader& entry) {
        if (key.size() != 1) {
            entry.Fail("a legend's key is one character");
        }
        const auto surface = MemberOr(entry, "surface", _kit.floorSurface);
        if (surface != kNoSurface && !_kit.surfaces.contains(surface)) {
            entry.Fail(fmt::format("there is no surface \"{}\"", surface));
        }
        _legend.insert_or_assign(key.front(), entry);
        // Stored even when it is the default: a file that redefines a symbol without a surface
        // gets the floor, not the surface the kit gave it.
        _surfaces[key.front()] = surface;
    }

    // Markers stand on the floor.
    std::string_view SurfaceOf(char symbol) const {
        const auto found = _surfaces.find(symbol);
        return found == _surfaces.end() ? _kit.floorSurface : found->second;
    }

    // A cell beyond the plan reads as kOutside, so whether it is floor depends on what the legend
    // says of the space character.
    bool IsFloor(PlanCell cell) const { return SurfaceOf(_plan.At(cell)) == _kit.floorSurface; }

    void AddSurfaces() {
        for (const auto& entry : _kit.surfaces) {
            const LevelKit::Surface& surface = entry.second;
            // Cells are merged by surface, not by symbol, so different symbols that share a
            // surface can lie under one block.
            for (const PlanRectangle& block :
                 _plan.Merge([&](char symbol) { return SurfaceOf(symbol) == entry.first; })) {
                AddNode(surface.container,
                        BlockNode(surface.piece, block.Center(), block.Size(), surface.bottom, surface.top));
            }
        }
    }

    void AddDrawnThings(char symbol) {
        const auto found = _legend.find(symbol);
        // Skips plain markers, which have no entry, and entries that only name a surface.
        if (found == _legend.end() || (found->second.Value().IsObject() && !found->second.Has("kind"))) {
            return;
        }
        const FieldReader& entry = found->second;
        // The short form, a bare kind, is wrapped so that the rest can treat it like a listed
        // thing.
        const Json longForm = Json::MakeObject({{"kind", entry.Value()}});
        const FieldReader thing = entry.Value().IsObject() ? entry : entry.WithValue(longForm);
        const LevelKind kind = KindOf(thing);
        const PlanFit fit = MemberOr(thing, "fit", kind.fit);

        // Merged by symbol this time, so neighbours drawn with different characters stay separate
        // things.
        for (const PlanRectangle& block : _plan.Merge([&](char other) { return other == symbol; })) {
            const float yaw = *ThingYaw(thing, kind.alignsWithWalls && RunsUpThePlan(block) ? 90.f : 0.f);
            // A row of three cells gives three things with PlanFit::Cell and otherwise one, in the
            // middle of the row.
            for (const PlanRectangle& place : fit == PlanFit::Cell ? block.Cells() : std::vector{block}) {
                RequireOffOrigin(place.Center(), _file.Member("plan"));
                Json node = ThingNode(thing, kind, {place.Center(), yaw});
                if (fit == PlanFit::Stretch) {
                    // Scale applies along the thing's own axes, so the footprint is turned with
                    // it: a block 1 by 4 at yaw 90 gets the scale (4, 1, 1). Taking absolute
                    // values drops the signs the turn brings, and rounding drops its small errors.
                    node["scale"] = ToJsonArray(
                        glm::round(glm::abs(Euler(0.f, yaw, 0.f) * Vec3(place.Size().x, 1, place.Size().y))));
                }
                AddNode(_kit.thingsContainer, std::move(node));
            }
        }
    }

    // A single cell runs the way of the wall whose gap it fills.
    bool RunsUpThePlan(const PlanRectangle& block) const {
        if (block.Size().x != block.Size().y) {
            return block.Size().y > block.Size().x;
        }
        // Counts how many of the two cells beyond the block's ends are not floor. A door with wall
        // to its left and right scores 2 along x and 0 along z, so it isn't turned; a tie isn't
        // turned either.
        const auto closedEnds = [&](PlanCell step) {
            return (IsFloor(block.first - step) ? 0 : 1) + (IsFloor(block.last + step) ? 0 : 1);
        };
        return closedEnds({0, 1}) > closedEnds({1, 0});
    }

    void AddListedThing(const FieldReader& thing) {
        const LevelKind kind = KindOf(thing);
        // A thing with a path but no "at" stands on the route's first point and faces along it. An
        // "at" takes precedence.
        PlanPoint place = thing.Has("path") && !thing.Has("at") ? ReadRoute(thing.Member("path")).front()
                                                                : ReadPoint(thing.Member("at"));
        place.yaw = ThingYaw(thing, place.yaw);
        RequireOffOrigin(place.position, thing);
        // The nearest cell: (2.4, 3.6) belongs to [2, 4].
        const PlanCell cell{RoundToInt(place.position.x), RoundToInt(place.position.z)};
        // Only when neither the thing nor its point gave a yaw; an explicit 0 is kept.
        if (!place.yaw && kind.alignsWithWalls && RunsUpThePlan({cell, cell})) {
            place.yaw = 90.f;
        }
        if (MemberOr(thing, "needsFloor", kind.needsFloor) && !IsFloor(cell)) {
            thing.Fail(fmt::format("there is no floor at [{}, {}]", cell.x, cell.y));
        }
        AddNode(_kit.thingsContainer, ThingNode(thing, kind, place));
    }

    LevelKind KindOf(const FieldReader& thing) const {
        const auto name = thing.Member("kind").As<std::string>();
        if (const Ref<LevelKind> kind = _kit.FindKind(name)) {
            return *kind;
        }
        // A name with a slash or a colon is taken for a template's own name and gets a kind with
        // default settings. Any other unknown word is reported as a missing kind.
        if (name.find_first_of("/:") == std::string::npos) {
            thing.Fail(fmt::format("there is no kind \"{}\"", name));
        }
        LevelKind plain;
        ReadField(thing.Member("kind"), plain.source);
        return plain;
    }

    Json ThingNode(const FieldReader& thing, const LevelKind& kind, const PlanPoint& place) {
        const auto kindName = thing.Member("kind").As<std::string>();
        const float height = MemberWithin(thing, "height", kHeight, 0.f);
        RequireSaneScale(thing);
        // "props/Crate" is named "Crate". Without a separator, npos + 1 wraps to 0 and the whole
        // name is kept.
        Json node = Json::MakeObject({{"name", kindName.substr(kindName.find_last_of("/:") + 1)},
                                      {"position", ToJsonArray(WithY(place.position, height))},
                                      {"rotation", ToJsonArray(kUp * place.yaw.value_or(0.f))}});
        if (kind.source) {
            node["template"] = kind.source.Name();
        }
        // Comes after the name, position and rotation, so a kind's node can override them.
        MergeFields(node, kind.node);

        // Route and part keys are added below as they are found. The views point into the kind's
        // maps, which outlive this set.
        std::set<std::string_view> ownKeys{"kind", "at", "yaw", "height", "set", "surface", "fit", "needsFloor"};
        Json fields;
        MergeFields(fields, kind.set);
        for (const auto& [key, routeFields] : kind.routes) {
            if (thing.Has(key)) {
                ownKeys.insert(key);
                const Json route = AddRoute(thing.Member(key));
                for (const auto& [field, value] : routeFields) {
                    // "$" stands for the route just made, so that field gets a reference such as
                    // "#Route 1"; other values are copied as they are.
                    fields[field] = value == Json("$") ? route : value;
                }
            }
        }
        for (const auto& [key, part] : kind.parts) {
            if (thing.Has(key)) {
                ownKeys.insert(key);
                for (const PlanPoint& point : ReadPartPoints(thing.Member(key), part)) {
                    AddPart(part, point, place, node);
                }
            }
        }
        // Last, so that a thing's own "set" wins over the kind's fields and those of its routes.
        MergeFields(fields, MemberOr(thing, "set", JsonFields{}));
        // Still null when nothing set a field, and then the kind needs no component.
        if (!fields.IsNull()) {
            if (kind.component.empty()) {
                thing.Fail("this kind names no component for \"set\"; write the component's class in its place");
            }
            MergeInto(node[kind.component], fields);
        }
        PassOnOtherKeys(thing, ownKeys, node);
        return node;
    }

    // Answers the path that leads to it. It stands on its first point, so that it can serve as a plain point too.
    std::string AddRoute(const FieldReader& source) {
        const std::vector<PlanPoint> points = ReadRoute(source);
        // The count runs through the whole level, so no two routes made here share a name.
        const std::string name = fmt::format("Route {}", ++_routeCount);
        Json route = Json::MakeObject({{"name", name}, {"position", ToJsonArray(points.front().position)}});
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::string pointName = fmt::format("Point {}", i);
            route["children"].Append(
                Json::MakeObject({{"name", pointName},
                                  {"position", ToJsonArray(points[i].position - points.front().position)},
                                  {"rotation", ToJsonArray(kUp * points[i].yaw.value_or(0.f))}}));
            route[_kit.routeComponent][_kit.routePointsField].Append(pointName);
        }
        AddNode(_kit.routesContainer, std::move(route));
        return "#" + name;
    }

    // "ABC", a list of points, or one point.
    std::vector<PlanPoint> ReadPoints(const FieldReader& source) {
        std::vector<PlanPoint> points;
        if (source.Value().IsString()) {
            for (const char marker : source.As<std::string>()) {
                points.push_back({MarkerPosition(marker, source), std::nullopt});
            }
        } else if (const auto elements = source.Elements(); elements.size() > 1 && elements[1].Value().IsNumber()) {
            // A number in second place marks a single point, as in [3, 4] or ["A", 90]. Lists such
            // as ["A", "B"] or [[1, 2], [3, 4]] have none there.
            points.push_back(ReadPoint(source));
        } else {
            std::ranges::transform(elements, std::back_inserter(points),
                                   [&](const auto& point) { return ReadPoint(point); });
        }
        // Callers take the first point without checking, so an empty string or list has to stop
        // here.
        if (points.empty()) {
            source.Fail("a route needs a point");
        }
        return points;
    }

    std::vector<PlanPoint> ReadPartPoints(const FieldReader& source, const KindPart& part) {
        std::vector<PlanPoint> points = ReadPoints(source);
        // A part with a node moves one existing child, which can't stand in two places.
        if (!part.node.empty() && points.size() > 1) {
            source.Fail("this takes one point");
        }
        return points;
    }

    // A point without a yaw faces along the route.
    std::vector<PlanPoint> ReadRoute(const FieldReader& source) {
        std::vector<PlanPoint> points = ReadPoints(source);
        for (std::size_t i = 0; points.size() > 1 && i < points.size(); ++i) {
            // The last point has no next one and repeats the direction of the last leg: of three
            // points, the third uses the leg from the second. The loop's size check keeps the
            // subtraction from wrapping, and leaves a lone point without a yaw.
            const std::size_t from = std::min(i, points.size() - 2);
            points[i].yaw = points[i].yaw.value_or(YawOf(points[from + 1].position - points[from].position));
        }
        return points;
    }

    PlanPoint ReadPoint(const FieldReader& source) {
        const std::vector<FieldReader> parts = source.Value().IsArray() ? source.Elements() : std::vector{source};
        const bool isMarker = !parts.empty() && parts[0].Value().IsString();
        // Also the number of parts that the position takes: 1 in ["A", 90] and 2 in [3, 4, 90].
        // One more part is the yaw.
        const std::size_t yawIndex = isMarker ? 1 : 2;
        if (parts.size() < yawIndex || parts.size() > yawIndex + 1 ||
            (isMarker && parts[0].As<std::string>().size() != 1)) {
            source.Fail(R"(a point is "A", ["A", yaw], [x, z] or [x, z, yaw])");
        }
        return {isMarker ? MarkerPosition(parts[0].As<std::string>().front(), source)
                         : Vec3{ReadWithin<float>(parts[0], kReach), 0.f, ReadWithin<float>(parts[1], kReach)},
                parts.size() > yawIndex ? std::optional{ReadWithin<float>(parts[yawIndex], kYaw)} : std::nullopt};
    }

    Vec3 MarkerPosition(char marker, const FieldReader& user) {
        // Must be found exactly once, since a missing marker has no position and a repeated one
        // has several.
        const std::vector<PlanCell> cells = _plan.Find(marker);
        if (cells.size() != 1) {
            user.Fail(fmt::format("the marker '{}' must be in the plan once, not {} times", marker, cells.size()));
        }
        _usedMarkers.insert(marker);
        return PlanRectangle{cells.front(), cells.front()}.Center();
    }

    void RequireSymbolsKnown() const {
        // The spaces that pad short rows count as symbols too, so a plan with uneven rows needs an
        // entry for the space.
        for (const char symbol : _plan.Symbols()) {
            if (!_legend.contains(symbol) && !_usedMarkers.contains(symbol)) {
                const PlanCell cell = _plan.Find(symbol).front();
                _file.Member("plan").Fail(fmt::format("'{}' at [{}, {}] is neither in the legend nor used as a marker",
                                                      symbol, cell.x, cell.y));
            }
        }
    }

    void RequireFewEnoughThings() {
        // Looks with Find, since indexing would add empty containers to the level; a level without
        // things counts 0.
        const Json* overrides = _level.Find("overrides");
        const Json* container = overrides ? overrides->Find(_kit.thingsContainer) : nullptr;
        const Json* things = container ? container->Find("children") : nullptr;
        const std::size_t count = things ? things->AsArray().size() : 0;
        if (count > kMostThings) {
            _file.Member(_file.Has("things") ? "things" : "plan")
                .Fail(fmt::format("a level places at most {} things, not {}", kMostThings, count));
        }
    }

    void AddNode(const std::string& container, Json node) {
        _level["overrides"][container]["children"].Append(std::move(node));
    }

    const FieldReader& _file;
    const FloorPlan _plan;
    const LevelKit& _kit;
    // Define fills both maps together, so a symbol is in both or in neither.
    std::map<char, FieldReader> _legend;
    std::map<char, std::string> _surfaces;
    std::set<char> _usedMarkers;
    int _routeCount = 0;
    Json _level;
};

} // namespace

bool IsLevelFile(const FieldReader& document) {
    return document.Has("plan");
}

Json ExpandLevelFile(const FieldReader& document) {
    return document.Locating([&] { return LevelExpander(document).Expand(); });
}

} // namespace quietus
