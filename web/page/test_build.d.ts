// The type of what the site's build puts in for TEST_BUILD: true in the site's test build
// (build/web-test), false in the shipped one, whose bundle drops the code it guards.
declare const TEST_BUILD: boolean;
