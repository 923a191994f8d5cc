/*
 * Adds elements to pugixml trees and turns whole documents into text. The output starts with a
 * declaration written here, followed by each top-level node printed into a string. Only Latin-1
 * needs a real conversion and back.
 */
#include "common/text/xml_extensions.h"

#include <pugixml.hpp>

#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"

namespace Wallkeep::inline Common2 {

namespace {

struct TextSink final : pugi::xml_writer {
    // pugixml may deliver its output in several pieces, so each call appends.
    void write(const void* data, std::size_t size) override {
        Text.append(static_cast<const char*>(data), size);
    }

    std::string Text;
};

std::string_view NameOf(XmlEncoding encoding) {
    switch (encoding) {
        case XmlEncoding::Utf8:
            return "utf-8";
        case XmlEncoding::Utf16:
            return "utf-16";
        case XmlEncoding::Utf32:
            return "utf-32";
        case XmlEncoding::Latin1:
            return "iso-8859-1";
    }
    throw ArgumentException("Unknown XML encoding.");
}

std::string FromLatin1(std::string_view bytes) {
    std::u16string units;
    // The byte must be unsigned: 0xE9 has to widen to U+00E9, not to 0xFFE9. Latin-1 bytes equal
    // the first 256 code points, so widening is the whole conversion.
    for (const unsigned char byte : bytes) {
        units += byte;
    }
    return ToUtf8(units);
}

} // namespace

pugi::xml_node AppendChildElement(pugi::xml_node node, const std::string& name,
                                  const std::string& innerText) {
    // The writer escapes text but not names.
    if (name.empty() || name.find_first_of(" \t\r\n<>&\"'/=!?") != std::string::npos) {
        throw ArgumentException(Format("\"{0}\" is not the name of an element.", name));
    }
    pugi::xml_node element = node.append_child(name.c_str());
    // pugixml returns an empty node instead of throwing when the parent cannot have children, as
    // with a text node.
    if (!element) {
        throw InvalidOperationException("This node cannot hold elements.");
    }
    element.text().set(innerText.c_str());
    return element;
}

std::string ToXmlString(const pugi::xml_document& document, XmlEncoding encoding,
                        XmlFormatting formatting) {
    const bool isIndented = formatting == XmlFormatting::Indented;
    const bool isLatin1 = encoding == XmlEncoding::Latin1;
    TextSink sink;
    sink.Text = Format(R"(<?xml version="1.0" encoding="{0}"?>{1})", NameOf(encoding),
                       isIndented ? "\n" : "");
    for (const pugi::xml_node child : document.children()) {
        // The document's own declaration is skipped, since XML allows only one.
        if (child.type() != pugi::node_declaration) {
            // UTF-16 and UTF-32 can hold every character, so printing UTF-8 loses nothing for
            // them.
            child.print(sink, "  ", isIndented ? pugi::format_indent : pugi::format_raw,
                        isLatin1 ? pugi::encoding_latin1 : pugi::encoding_utf8);
        }
    }
    // Indented output ends in a line break, which is dropped here. For a document without nodes it
    // is the one after the declaration.
    if (sink.Text.ends_with('\n')) {
        sink.Text.pop_back();
    }
    return isLatin1 ? FromLatin1(sink.Text) : sink.Text;
}

} // namespace Wallkeep::inline Common2
