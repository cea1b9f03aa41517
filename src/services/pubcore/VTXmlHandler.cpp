/*
 * Finds, adds, changes and removes elements of an XML file that is loaded, edited and saved in one
 * pass. UpdateDocument does the load and the save, and the other methods work on the root element
 * that it hands out. Creating, updating and deleting share one search, GetExistingNode, so they
 * agree on which element a description means.
 */
#include "services/pubcore/VTXmlHandler.h"

#include "platform/content/Content.h"

#include <algorithm>

namespace quietus::pubcore {
namespace {

std::vector<XmlElement> XmlParentsOf(XmlElement root, const VTXmlElement& element) {
    // The path may start at any depth: "application" finds such elements anywhere below the root,
    // not just its direct children.
    return element.rootPath.empty() ? std::vector{root} : root.Select("descendant::" + element.rootPath);
}

// Values are compared here and not in an XPath condition, where a quotation mark in one would change the query.
bool XmlMatches(XmlElement node, const VTXmlElement& element) {
    // The attribute's type is not compared, extra attributes on the node do not matter, and an
    // empty list matches on the name alone.
    return node.Name() == element.name && std::ranges::all_of(element.attributes, [&](const VTXmlAttribute& attribute) {
               return node.AttributeByLocalName(attribute.name) == attribute.value;
           });
}

std::string XmlPrefixOf(VTAttributeType type) {
    switch (type) {
    case VTAttributeType::Android: return "android:";
    case VTAttributeType::Xmlns: return "xmlns:";
    case VTAttributeType::Tools: return "tools:";
    case VTAttributeType::None: break;
    }
    return "";
}

} // namespace

void VTXmlHandler::UpdateDocument(std::string_view filePath, const std::function<void(XmlElement root)>& updates) {
    const std::filesystem::path file = Content::PathOf(filePath);
    const XmlDocument document(file);
    // An exception from the callback skips the save and leaves the file as it was.
    updates(document.Root());
    document.Save(file);
}

std::optional<XmlElement> VTXmlHandler::GetExistingNode(XmlElement root, const VTXmlElement& element) {
    for (const XmlElement parent : XmlParentsOf(root, element)) {
        for (const XmlElement child : parent.Select("*")) {
            if (XmlMatches(child, element)) {
                return child;
            }
        }
    }
    return std::nullopt;
}

XmlElement VTXmlHandler::CreateElement(XmlElement root, const VTXmlElement& element, bool insertBefore) {
    // An existing element is returned where it stands; insertBefore places new ones only.
    if (const std::optional<XmlElement> existing = GetExistingNode(root, element)) {
        return *existing;
    }
    std::vector<XmlElement> parents = XmlParentsOf(root, element);
    if (parents.empty()) {
        throw std::runtime_error("The document has no element at " + element.rootPath);
    }
    // The search covered all matching parents, but a new element goes under the first.
    XmlElement& parent = parents.front();
    const XmlElement node = insertBefore ? parent.PrependChild(element.name) : parent.AppendChild(element.name);
    for (const VTXmlAttribute& attribute : element.attributes) {
        SetAttribute(node, attribute);
    }
    return node;
}

void VTXmlHandler::UpdateElement(XmlElement root, const VTXmlElement& element,
                                 std::span<const VTXmlAttribute> newAttributes, bool createIfNotFound,
                                 bool insertBefore) {
    // Without createIfNotFound a missing element stays missing and nothing changes.
    const std::optional<XmlElement> node =
        createIfNotFound ? CreateElement(root, element, insertBefore) : GetExistingNode(root, element);
    if (node) {
        for (const VTXmlAttribute& attribute : newAttributes) {
            SetAttribute(*node, attribute);
        }
    }
}

void VTXmlHandler::DeleteNode(XmlElement root, const VTXmlElement& element) {
    // Removes the first match only; further ones stay.
    if (std::optional<XmlElement> node = GetExistingNode(root, element)) {
        node->Remove();
    }
}

void VTXmlHandler::SetAttribute(XmlElement node, const VTXmlAttribute& attribute) {
    // Android with the name "label" writes android:label; None writes the bare name.
    node.SetAttribute(XmlPrefixOf(attribute.type) + attribute.name, attribute.value);
}

} // namespace quietus::pubcore
