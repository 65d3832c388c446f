#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class XmlDocument;

// An element of a parsed XML document, or none. It keeps its document alive, so it can
// be held as long as needed. Lookups on none find nothing.
class XmlElement {
 public:
  XmlElement() = default;

  explicit operator bool() const { return node_ != nullptr; }
  // The same element of the same document.
  bool operator==(const XmlElement& other) const { return node_ == other.node_; }
  std::string_view name() const;
  // The first child element of that name, or none.
  XmlElement child(std::string_view name) const;
  std::vector<XmlElement> children() const;
  // The attribute's value as written (entities resolved), or nothing when absent.
  std::optional<std::string_view> attribute(std::string_view name) const;
  std::vector<std::string_view> attributeNames() const;
  // The line (from 1) where the element starts in its document.
  int line() const;

 private:
  friend class XmlDocument;
  struct Tree;
  XmlElement(std::shared_ptr<const Tree> tree, void* node) : tree_(std::move(tree)), node_(node) {}
  std::shared_ptr<const Tree> tree_;
  void* node_ = nullptr;  // the parser's node
};

// An XML document read from text (pugixml underneath). DOCTYPEs and entities of its own
// are not expanded, so a document cannot make the reader fetch or grow anything.
class XmlDocument {
 public:
  // The error says what the parser found and on which line ("line 3: ...").
  static Result<XmlDocument> parse(std::string_view text);

  // The document's root element.
  XmlElement root() const;

 private:
  explicit XmlDocument(std::shared_ptr<const XmlElement::Tree> tree) : tree_(std::move(tree)) {}
  std::shared_ptr<const XmlElement::Tree> tree_;
};

}  // namespace engine
