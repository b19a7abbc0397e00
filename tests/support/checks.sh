# What the shell tests share. Source it, call fail for each check that does not hold (the test goes
# on), and end with finish, which prints its line when every check held and exits 1 otherwise.
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Usage: finish "what every check showed"
finish() {
  [ "$failures" -eq 0 ] && echo "$1"
  exit $((failures > 0))
}
