# What the shell tests share. Source it, call fail for each check that does not hold (the test goes
# on), and end with finish, which prints its line when every check held, and otherwise the number
# of failures and exits 1.
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Usage: finish "what every check showed"
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
  fi
  echo "$1"
  exit 0
}
