#pragma once

#include <string>
#include <typeinfo>

/// A type's name as written in the source, with its namespace.
std::string TypeName(const std::type_info& type);
