#include "platform/content/Template.h"

#include "platform/content/Describe.h"
#include "platform/content/FieldReader.h"
#include "platform/content/Json.h"
#include "platform/content/TemplateBuilder.h"
#include "platform/levels/LevelFile.h"
#include "platform/object/SceneGraph.h"
#include "platform/object/Statics.h"
#include "platform/object/TypeName.h"

#include <fmt/core.h>
#include <map>
#include <set>

namespace quietus {
namespace {

// An entry without a prototype is a template that is being built.
struct PrototypeCache {
    std::map<std::string, std::unique_ptr<Node>, std::less<>> prototypes;
    // The prototypes and the assets that are whole, with all that their fields name, or are being made so.
    std::set<const Object*> wholes;
    std::vector<const Object*> madeWhole; // in the order begun
};

// Runs `make` once for each thing, and not again while it runs, as a template may name itself through a field. A
// failure takes back all that was made whole meanwhile, since any of that may name the one that failed.
template <class Function>
void MakeWholeOnce(const Object& thing, Function&& make) {
    PrototypeCache& cache = Statics::Get<PrototypeCache>();
    if (!cache.wholes.insert(&thing).second) {
        return;
    }
    const std::size_t begun = cache.madeWhole.size();
    cache.madeWhole.push_back(&thing);
    try {
        make();
    } catch (...) {
        for (std::size_t i = begun; i < cache.madeWhole.size(); ++i) {
            cache.wholes.erase(cache.madeWhole[i]);
        }
        cache.madeWhole.resize(begun);
        throw;
    }
}

} // namespace

const Node& Templates::Prototype(std::string_view name) {
    auto& prototypes = Statics::Get<PrototypeCache>().prototypes;
    if (const auto found = prototypes.find(name); found != prototypes.end()) {
        if (!found->second) {
            throw std::invalid_argument(fmt::format("the template {} contains itself", Quoted(name)));
        }
        return *found->second;
    }
    const auto entry = prototypes.emplace(name, nullptr).first;
    try {
        const std::string_view rootName = name.substr(name.find_last_of("/:") + 1);
        const FieldReader document = Content::Document(name);
        if (Content::IsAsset(document)) {
            throw std::invalid_argument(fmt::format("{} is an asset, not a template", Quoted(name)));
        }
        const Content::Nesting nesting(document);
        const Json level = IsLevelFile(document) ? ExpandLevelFile(document) : Json();
        entry->second = TemplateBuilder::Build(level.IsNull() ? document : document.WithValue(level), rootName);
    } catch (...) {
        prototypes.erase(entry);
        throw;
    }
    return *entry->second;
}

// A chain of templates that each name the next through a field is held to the same depth as one of templates nested in
// one another.
const Node& Templates::Whole(std::string_view name) {
    const Node& prototype = Prototype(name);
    MakeWholeOnce(prototype, [&] {
        const FieldReader document = Content::Document(name);
        TemplateBuilder::CheckNeedsBelow(document, prototype, /*whole=*/true);
        const Content::Nesting nesting(document);
        MakeNamedWhole(prototype);
    });
    return prototype;
}

void Templates::MakeNamedWhole(const Node& tree) {
    for (int i = 0; i < tree.ComponentCount(); ++i) {
        FieldList::Of(tree.ComponentAt(i)).MakeNamedWhole();
    }
    for (const Ref<Node>& child : tree.Children()) {
        MakeNamedWhole(*child);
    }
}

void Templates::MakeNamedWhole(const Asset& asset) {
    MakeWholeOnce(asset, [&] { FieldList::Of(asset).MakeNamedWhole(); });
}

Ref<Node> Templates::Clone(const Node& original, const Ref<Node>& parent, const Vec3* position, const Quat* rotation) {
    return SceneGraph::Instance().Insert(SceneGraph::Copy(original), parent, position, rotation);
}

const Node& TemplateName::PrototypeNode() const {
    return Look(Templates::Prototype);
}

const Node& TemplateName::WholeNode() const {
    return Look(Templates::Whole);
}

const Node& TemplateName::Look(const Node& (*prototype)(std::string_view)) const {
    if (_name.empty()) {
        throw NullReferenceError("A template field is empty");
    }
    if (!_namedAt) {
        return prototype(_name);
    }
    try {
        return prototype(_name);
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: \"{}\" cannot be made: {}", *_namedAt, _name, error.what()));
    }
}

void TemplateName::Read(const FieldReader& reader) {
    _name = reader.Value().IsNull() ? "" : reader.AsContentName();
    _namedAt = std::make_shared<const std::string>(reader.Where());
}

void TemplateName::FailForLackOf(const std::type_info& component) const {
    const std::string problem = fmt::format("the root of \"{}\" has no {}", _name, TypeName(component));
    if (_namedAt) {
        throw ContentError(fmt::format("{}: {}", *_namedAt, problem));
    }
    Content::Document(_name).Fail(problem);
}

} // namespace quietus
