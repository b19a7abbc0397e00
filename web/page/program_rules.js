// What the page takes from the program's C++ instead of saying it again: the screen's size
// (console/console.h) and the names of the keys the program knows (web/browser_keys.cpp). The
// site's build runs web/site_build/page_rules.cpp and puts what it prints in as PAGE_RULES.

export const {rows: kRows, columns: kColumns, keyNames: kKeyNames} = PAGE_RULES;
