/*
 * Turns the fields of one request model into path, query, header and form text, throwing
 * InvalidRequestParameterException for a value that does not fit its place. Build runs the walk,
 * which calls back into the Set and Add operations one field at a time; these edit path_, query_
 * and headers_ directly, while form fields gather in building_. Only after the walk, once no
 * placeholder is left in the path, does building_ become the finished form. A failed build can
 * therefore leave the path, query and headers partly filled.
 */
#include "net/apicore/ApiRequestParameterBuilder.h"

#include <charconv>

#include "net/apicore/Api.h"
#include "net/apicore/exceptions/InvalidRequestParameterException.h"

namespace ApiCore {

using Exceptions::InvalidRequestParameterException;

namespace {

// "{.+}": a "{", at least one character, and a "}" after it.
bool HasPlaceholder(const std::string& path) {
  auto open = path.find('{');
  if (open == std::string::npos) return false;
  auto close = path.rfind('}');
  // The distance of two demands a character between the braces: "/user/{id}" counts as unresolved,
  // "/user/{}" does not.
  return close != std::string::npos && close >= open + 2;
}

// Replaces {0} to {9} with the value at that index and copies any other text as it stands,
// including an index past the values. Inserted text is not scanned again, so a path that itself
// contains "{0}" appears unchanged in the message.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
      std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (index < values.size()) {
        out += *(values.begin() + index);
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace

void ApiRequestParameterBuilder::Build(const std::function<void()>& walk) {
  Api<>::HandleException([&] {
    walk();
    // This has to follow the walk, since each path field removes its own placeholder. Braces
    // inside values cannot trigger it, because Escape has turned them into %7B and %7D.
    if (HasPlaceholder(path_)) {
      throw InvalidRequestParameterException(*api_, Format("Unresolved path parameter(s) remains : path = {0}", {path_}));
    }
    // Only a build that passed every check has a form, so a failure a handler accepted can
    // never be sent.
    form_ = std::move(building_);
  });
}

std::string ApiRequestParameterBuilder::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Reading bytes as unsigned keeps the shift and table index below within 0 to 15 for UTF-8 bytes
  // above 127. A space (0x20) becomes "%20".
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                 c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string ApiRequestParameterBuilder::ValueText(const Object& value) {
  // Strings are taken out directly because dump() would wrap them in JSON quotes.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_integer()) return value.dump();
  if (value.is_number_float()) {
    char buffer[32];
    // to_chars gives the shortest text that reads back as the same double and ignores the locale,
    // so the decimal sign stays a point: 0.5 gives "0.5".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
    return ec == std::errc() ? std::string(buffer, end) : value.dump();
  }
  if (value.is_null()) return {};
  return value.dump();
}

void ApiRequestParameterBuilder::SetPathParameter(const std::string& name, const Object& value) {
  const std::string placeholder = "{" + name + "}";
  if (path_.find(placeholder) == std::string::npos) {
    throw InvalidRequestParameterException(*api_, Format("Invalid path parameter : path = {0}, parameter = {1}", {path_, name}));
  }
  if (value.is_array() || value.is_object()) {
    throw InvalidRequestParameterException(*api_, Format("Path parameter must be one value : path = {0}, parameter = {1}", {path_, name}));
  }
  // The checks below look at the raw text, before escaping, since Escape would hide a "/" as
  // "%2F".
  std::string text = ValueText(value);
  // "." and "" would be dropped or merged into the next segment on the way out.
  if (text.empty() || text == "." || text.find_first_of("/\\?#") != std::string::npos ||
      text.find("..") != std::string::npos) {
    throw InvalidRequestParameterException(*api_, Format("Path parameter would change the path : path = {0}, parameter = {1}", {path_, name}));
  }
  const std::string escaped = Escape(text);
  // Every occurrence is replaced, and the search resumes after the inserted text. With id = 7,
  // "/a/{id}/b/{id}" becomes "/a/7/b/7".
  for (auto at = path_.find(placeholder); at != std::string::npos; at = path_.find(placeholder, at + escaped.size())) {
    path_.replace(at, placeholder.size(), escaped);
  }
}

void ApiRequestParameterBuilder::AddHeader(const std::string& name, const Object& value) {
  if (value.is_array() || value.is_object()) {
    throw InvalidRequestParameterException(*api_, "Header parameter must be one value : " + name);
  }
  std::string text = ValueText(value);
  // A line break would start a header of the value's choosing.
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
    throw InvalidRequestParameterException(*api_, "Header parameter holds a line break or NUL : " + name);
  }
  headers_.Set(name, std::move(text));
}

// A list repeats the name with "[]" for each element: ids = [1, 2] gives "ids[]=1&ids[]=2". The
// brackets are added after escaping and so stay literal.
void ApiRequestParameterBuilder::AddQueryParameter(const std::string& name, const Object& value) {
  std::string part;
  if (value.is_array()) {
    for (const auto& element : value) {
      part += '&';
      part += Escape(name);
      part += "[]=";
      part += Escape(ValueText(element));
    }
    if (part.empty()) return;  // an empty list sends nothing, not an empty pair
    // Each element was written with a leading "&"; the first one goes, because the line that joins
    // part to query_ adds its own separator.
    part.erase(0, 1);
  } else {
    part = Escape(name) + "=" + Escape(ValueText(value));
  }
  // The query may already hold the call's own text from construction, so "?" is added only when it
  // is empty.
  query_ = query_.empty() ? "?" + part : query_ + "&" + part;
}

void ApiRequestParameterBuilder::AddFormField(const std::string& name, const Object& value) { AddNested(building_, name, value); }

void ApiRequestParameterBuilder::AddNested(FormTable& table, const std::string& name, const Object& value) {
  // "\[(.+)\]$" matched from the first "[": a name ending in "]" with at least one character
  // between its first "[" and that "]". a[b][c] gives the base a and the key b][c.
  auto open = name.find('[');
  bool nested = !name.empty() && name.back() == ']' && open != std::string::npos && open + 2 < name.size();
  if (!nested) {
    Store(table, name, value);
    return;
  }
  const std::string base = name.substr(0, open);
  const std::string key = name.substr(open + 1, name.size() - open - 2);
  auto held = table.find(base);
  // Fields sharing a base join one table: message[a] = 1, then message[b] = 2, gives {"message":
  // {"a": 1, "b": 2}}. A base already held as a plain value or list cannot take keys and is
  // refused.
  if (held != table.end()) {
    if (!held->is_object()) throw InvalidRequestParameterException(*api_, "Conflit form parameter name : " + base);
    Store(*held, key, value);
    return;
  }
  FormTable inner = FormTable::object();
  AddNested(inner, key, value);
  table[base] = std::move(inner);
}

// Tests for the name first because plain assignment would silently replace the earlier field.
void ApiRequestParameterBuilder::Store(FormTable& table, const std::string& name, const Object& value) {
  if (table.contains(name)) throw InvalidRequestParameterException(*api_, "Duplicate form parameter name : " + name);
  table[name] = value;
}

}  // namespace ApiCore
