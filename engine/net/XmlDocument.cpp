/*
 * Reads XML text into a pugixml tree and hands out light element handles over it. `parse` builds
 * one shared `Tree`, and each `XmlElement` found from the root downwards carries that shared
 * pointer beside a raw node pointer. The names and values returned are views into the tree, so
 * they stay valid only while some element or the document still holds it.
 */
#include "engine/net/XmlDocument.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine {

struct XmlElement::Tree {
  std::string text;  // for line numbers
  pugi::xml_document document;

  int lineAt(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, std::ptrdiff_t(text.size()));
    return 1 + int(std::count(text.begin(), end, '\n'));
  }
};

namespace {

// Rewraps the untyped pointer that keeps pugixml out of the header. The wrapper owns nothing, so
// the tree must outlive it.
pugi::xml_node node(void* n) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(n)); }

}  // namespace

std::string_view XmlElement::name() const { return node_ ? node(node_).name() : std::string_view(); }

XmlElement XmlElement::child(std::string_view name) const {
  if (!node_) return {};
  // pugixml wants a null-terminated name, which a string_view does not promise, hence the copy.
  const pugi::xml_node found = node(node_).child(std::string(name).c_str());
  return found ? XmlElement(tree_, found.internal_object()) : XmlElement();
}

std::vector<XmlElement> XmlElement::children() const {
  std::vector<XmlElement> out;
  if (!node_) return out;
  // Text, comments and other non-element nodes are skipped; document order is kept.
  for (pugi::xml_node c : node(node_).children())
    if (c.type() == pugi::node_element) out.push_back(XmlElement(tree_, c.internal_object()));
  return out;
}

std::optional<std::string_view> XmlElement::attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  const pugi::xml_attribute a = node(node_).attribute(std::string(name).c_str());
  // An attribute that is present but empty gives an empty view, not nullopt.
  if (!a) return std::nullopt;
  return std::string_view(a.value());
}

std::vector<std::string_view> XmlElement::attributeNames() const {
  std::vector<std::string_view> out;
  if (!node_) return out;
  for (pugi::xml_attribute a : node(node_).attributes()) out.emplace_back(a.name());
  return out;
}

int XmlElement::line() const { return node_ ? tree_->lineAt(node(node_).offset_debug()) : 0; }

Result<XmlDocument> XmlDocument::parse(std::string_view text) {
  auto tree = std::make_shared<XmlElement::Tree>();
  tree->text = std::string(text);
  // The default options without DOCTYPE nodes; pugixml never expands custom entities.
  const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
  const pugi::xml_parse_result parsed = tree->document.load_buffer(tree->text.data(), tree->text.size(), options);
  if (!parsed)
    return Result<XmlDocument>::failure("line " + std::to_string(tree->lineAt(parsed.offset)) + ": " +
                                        parsed.description());
  if (!tree->document.document_element())
    return Result<XmlDocument>::failure("line " + std::to_string(tree->lineAt(std::ptrdiff_t(text.size()))) +
                                        ": no root element");
  return XmlDocument(std::move(tree));
}

XmlElement XmlDocument::root() const { return XmlElement(tree_, tree_->document.document_element().internal_object()); }

}  // namespace engine
