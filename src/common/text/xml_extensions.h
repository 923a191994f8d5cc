#pragma once

#include <string>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Wallkeep::inline Common2 {

enum class XmlEncoding { Utf8, Utf16, Utf32, Latin1 };
enum class XmlFormatting { None, Indented };

/// Appends `<name>innerText</name>` as the node's last child, and returns it.
pugi::xml_node AppendChildElement(pugi::xml_node node, const std::string& name,
                                  const std::string& innerText);

/// The document after a declaration that names `encoding`. The result is UTF-8 like all text, but
/// has been through that encoding: a character that it lacks has become '?'.
std::string ToXmlString(const pugi::xml_document& document, XmlEncoding encoding,
                        XmlFormatting formatting);

} // namespace Wallkeep::inline Common2
