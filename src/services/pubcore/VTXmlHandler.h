#pragma once

#include "platform/content/xml/XmlDocument.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quietus::pubcore {

// The namespace that an attribute is written in; `Xmlns` makes it the declaration of one.
enum class VTAttributeType { None, Android, Xmlns, Tools };

struct VTXmlAttribute {
    std::string name;
    VTAttributeType type = VTAttributeType::None;
    std::string value;
};

struct VTXmlElement {
    std::string rootPath; // from the document's root element to the parent, such as "application"; empty for the root
    std::string name;
    std::vector<VTXmlAttribute> attributes;
};

// Edits XML files such as an application manifest, for packaging tools. An element is known by its place, its name and
// all of its listed attributes.
class VTXmlHandler {
public:
    // Loads a file of the content folder, hands its root element to `updates`, and saves it.
    static void UpdateDocument(std::string_view filePath, const std::function<void(XmlElement root)>& updates);

    static std::optional<XmlElement> GetExistingNode(XmlElement root, const VTXmlElement& element);
    // Answers the existing element if there is one. Throws when the parent is missing.
    static XmlElement CreateElement(XmlElement root, const VTXmlElement& element, bool insertBefore);
    static void UpdateElement(XmlElement root, const VTXmlElement& element,
                              std::span<const VTXmlAttribute> newAttributes, bool createIfNotFound, bool insertBefore);
    static void DeleteNode(XmlElement root, const VTXmlElement& element);
    // A namespace's prefix must be declared in the document; an `Xmlns` attribute on the root does that.
    static void SetAttribute(XmlElement node, const VTXmlAttribute& attribute);
};

} // namespace quietus::pubcore
