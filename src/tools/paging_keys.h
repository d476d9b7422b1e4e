#pragma once

#include <string>
#include <string_view>

namespace quarvo {

// A key as the paged screens of the tools (the sort, the viewer, the select file creation)
// read it: PgUp, PgDn, Left and Right by those names, any other key as the menus read it
// (MenuKey: upper case, Up, Down, Home and End by name, any other extended key as its scan
// code's character). The four names keep PgDn from reading as "Q", PgUp as "I", Left as "K"
// and Right as "M".
std::string PagingKey(std::string_view key);

}  // namespace quarvo
