# The program's version, written here alone: both builds give it to project(VERSION), and from
# there come --version (app/version.h, generated), the package's name, the changelog test and
# $(BUILD)/version, which .ci/run reads.
set(SPROCKETMATIC_VERSION 1.1.1)
