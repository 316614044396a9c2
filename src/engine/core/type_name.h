#pragma once

#include <string>
#include <typeinfo>

/// A type's name as written in the source, with its namespace.
std::string TypeName(const std::type_info& type);

/// The same without its namespace.
inline std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  const size_t lastColon = name.rfind(':', name.find('<'));
  return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}
