#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The pieces of `text` between its separators, empty ones included: always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// `text` with every occurrence of `from` replaced.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// `format` with "{0}", "{1}" and so on replaced by `values`. Anything else stays as it is, so a
/// text from a table can never make this fail.
std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values);
