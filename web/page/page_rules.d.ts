// The type of what the site's build puts in for PAGE_RULES (web/site_build/page_rules.cpp prints
// it; program_rules.js reads it).
declare const PAGE_RULES: {rows: number, columns: number, keyNames: string[]};
