// Reading, editing and writing XML files. Comments and the declaration survive a load followed by a save.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quietus {

// A handle to one element. It is valid while its document lives and the element has not been removed.
class XmlElement {
public:
    std::string Name() const;
    // The value of the attribute with this name, whatever its namespace prefix.
    std::optional<std::string> AttributeByLocalName(std::string_view localName) const;
    void SetAttribute(const std::string& qualifiedName, const std::string& value);

    // The elements that an XPath expression finds from here, in document order. Throws on a malformed expression.
    std::vector<XmlElement> Select(const std::string& xpath) const;
    XmlElement PrependChild(const std::string& name);
    XmlElement AppendChild(const std::string& name);
    void Remove();

    bool operator==(const XmlElement&) const = default;

private:
    friend class XmlDocument;
    explicit XmlElement(void* handle) : _handle(handle) {}

    void* _handle;
};

class XmlDocument {
public:
    // Throws when the file is missing or is not XML.
    explicit XmlDocument(const std::filesystem::path& file);
    ~XmlDocument();

    XmlElement Root() const;
    // Throws when the file cannot be written, and leaves the old one whole.
    void Save(const std::filesystem::path& file) const;

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
};

} // namespace quietus
