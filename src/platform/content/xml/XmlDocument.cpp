/*
 * Wraps pugixml so that its types stay out of the header. A document owns the tree, and an element
 * is only a pointer to a node in it, turned back into a pugixml node for each call. Edits through
 * any handle change that one tree, and reach the disk only with Save.
 */
#include "platform/content/xml/XmlDocument.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace quietus {
namespace {

// A null handle gives an empty node, on which pugixml's calls do nothing and return empty results.
pugi::xml_node XmlNodeOf(void* handle) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(handle));
}

std::string_view WithoutXmlPrefix(std::string_view name) {
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

} // namespace

std::string XmlElement::Name() const {
    return XmlNodeOf(_handle).name();
}

// The first match wins when two prefixes share a local name. An attribute that is present but
// empty gives an empty text, not nullopt.
std::optional<std::string> XmlElement::AttributeByLocalName(std::string_view localName) const {
    for (const pugi::xml_attribute attribute : XmlNodeOf(_handle).attributes())
        if (WithoutXmlPrefix(attribute.name()) == localName)
            return attribute.value();
    return std::nullopt;
}

// Matches the whole name, prefix included, so setting "a:id" leaves a plain "id" alone.
void XmlElement::SetAttribute(const std::string& qualifiedName, const std::string& value) {
    pugi::xml_node node = XmlNodeOf(_handle);
    pugi::xml_attribute attribute = node.attribute(qualifiedName.c_str());
    if (!attribute)
        attribute = node.append_attribute(qualifiedName.c_str());
    attribute.set_value(value.c_str());
}

std::vector<XmlElement> XmlElement::Select(const std::string& xpath) const {
    pugi::xpath_node_set found = XmlNodeOf(_handle).select_nodes(xpath.c_str());
    // pugixml does not promise document order until the set is sorted.
    found.sort();
    std::vector<XmlElement> elements;
    for (const pugi::xpath_node& match : found)
        if (match.node().type() == pugi::node_element)
            elements.push_back(XmlElement(match.node().internal_object()));
    return elements;
}

XmlElement XmlElement::PrependChild(const std::string& name) {
    return XmlElement(XmlNodeOf(_handle).prepend_child(name.c_str()).internal_object());
}

XmlElement XmlElement::AppendChild(const std::string& name) {
    return XmlElement(XmlNodeOf(_handle).append_child(name.c_str()).internal_object());
}

// Frees everything below the element too, so handles to its descendants end with it.
void XmlElement::Remove() {
    const pugi::xml_node node = XmlNodeOf(_handle);
    node.parent().remove_child(node);
}

struct XmlDocument::Tree {
    pugi::xml_document document;
};

XmlDocument::XmlDocument(const std::filesystem::path& file) : _tree(std::make_unique<Tree>()) {
    // The default flags would drop comments, the declaration, processing instructions and the
    // doctype, and Save would then lose them.
    const pugi::xml_parse_result result = _tree->document.load_file(file.c_str(), pugi::parse_full);
    if (!result)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), result.description()));
}

// Has to stand after Tree is defined, since unique_ptr needs the complete type to delete it.
XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::Root() const {
    return XmlElement(_tree->document.document_element().internal_object());
}

void XmlDocument::Save(const std::filesystem::path& file) const {
    // Written beside the target and renamed over it only once complete, so a failed write never
    // touches the old file.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (!_tree->document.save_file(temporary.c_str(), "  "))
        throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    std::filesystem::rename(temporary, file);
}

} // namespace quietus
