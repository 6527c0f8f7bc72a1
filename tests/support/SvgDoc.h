// A picture the tests wrote, parsed by libxml2: parsing fails on anything that is
// not well-formed XML. Elements are listed in document order.
#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct TSvgElement {
  std::string name, text, group; // group: id of the nearest enclosing <g>
  std::string own;               // the element's own character data, not its children's
  int parent = -1;               // index of the parent element, -1 for the root
  std::map<std::string, std::string> attr;
  double Num(const std::string& a) const { return std::strtod(attr.at(a).c_str(), nullptr); }
  // The numbers of an attribute such as "x", "d" or "transform", in order.
  std::vector<double> Nums(const std::string& a) const {
    std::vector<double> v;
    const std::string& s = attr.at(a);
    const char* p = s.c_str();
    while (*p) {
      char* end = nullptr;
      const double d = std::strtod(p, &end);
      if (end != p && (std::isdigit(static_cast<unsigned char>(p[0])) || p[0] == '-' ||
                       p[0] == '.' || p[0] == '+')) {
        v.push_back(d);
        p = end;
      } else {
        ++p;
      }
    }
    return v;
  }
};

class TSvgDoc {
public:
  explicit TSvgDoc(const std::string& svg) {
    doc_ = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "picture.svg", nullptr,
                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc_) Walk(xmlDocGetRootElement(doc_), "");
  }
  ~TSvgDoc() {
    if (doc_) xmlFreeDoc(doc_);
  }
  TSvgDoc(const TSvgDoc&) = delete;
  TSvgDoc& operator=(const TSvgDoc&) = delete;

  bool WellFormed() const { return doc_ != nullptr; }
  std::vector<TSvgElement> elements;

  std::vector<const TSvgElement*> In(const std::string& group, const std::string& name = "") const {
    std::vector<const TSvgElement*> v;
    for (const TSvgElement& e : elements)
      if (e.group == group && (name.empty() || e.name == name)) v.push_back(&e);
    return v;
  }
  const TSvgElement* Root() const { return elements.empty() ? nullptr : &elements.front(); }

  // The characters of a text element as placed: its own x with its own characters,
  // then the x and the characters of each <tspan> in it.
  std::vector<std::pair<double, std::string>> Glyphs(const TSvgElement& text) const {
    std::vector<std::pair<double, std::string>> v{{text.Num("x"), text.own}};
    const int self = static_cast<int>(&text - elements.data());
    for (const TSvgElement& e : elements)
      if (e.parent == self && e.name == "tspan") v.emplace_back(e.Num("x"), e.text);
    return v;
  }
  // A property of a rule of the style sheet ("" when there is none).
  std::string Style(const std::string& selector, const std::string& property) const {
    for (const TSvgElement& e : elements) {
      if (e.name != "style") continue;
      const std::string sheet = "\n" + e.text;
      const size_t at = sheet.find("\n" + selector + "{");
      if (at == std::string::npos) continue;
      const size_t open = at + selector.size() + 2, close = sheet.find('}', open);
      const std::string body = ";" + sheet.substr(open, close - open) + ";";
      const size_t p = body.find(";" + property + ":");
      if (p == std::string::npos) return {};
      const size_t v = p + property.size() + 2;
      return body.substr(v, body.find(';', v) - v);
    }
    return {};
  }

private:
  xmlDocPtr doc_ = nullptr;

  void Walk(xmlNodePtr node, const std::string& group, int parent = -1) {
    for (; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      TSvgElement e;
      e.name = reinterpret_cast<const char*>(node->name);
      e.group = group;
      for (xmlAttrPtr a = node->properties; a; a = a->next) {
        xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
        e.attr[reinterpret_cast<const char*>(a->name)] = v ? reinterpret_cast<char*>(v) : "";
        xmlFree(v);
      }
      if (xmlChar* t = xmlNodeGetContent(node)) {
        e.text = reinterpret_cast<char*>(t);
        xmlFree(t);
      }
      for (xmlNodePtr c = node->children; c; c = c->next)
        if (c->type == XML_TEXT_NODE && c->content) e.own += reinterpret_cast<char*>(c->content);
      e.parent = parent;
      std::string inner = group;
      if (e.name == "g" && e.attr.count("id")) inner = e.attr["id"];
      elements.push_back(e);
      Walk(node->children, inner, static_cast<int>(elements.size()) - 1);
    }
  }
};
