#pragma once

#include <cstddef>

namespace molvane {

// The notebook's pages, in the notebook's order: a page's value is its index
// in the notebook.
enum class TPage { Title, Setup, CompIn, Analysis, Result, Result2, Rules, About, Working };
inline constexpr std::size_t kPageCount = 9;

}  // namespace molvane
