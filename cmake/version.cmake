# The program's version, written here alone: both builds give it to project(VERSION), and from
# there come --version (app/version.h, generated), the package's name, the changelog test and
# $(BUILD)/version, which .ci/run reads. The tests of the banner, of --version and of the texts
# that name it (version_places) hold each against this line.
set(SPROCKETMATIC_VERSION 1.1.1)
