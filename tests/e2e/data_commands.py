"""What the data subcommands' tests share: running the program, its screens in stream mode for the
same values typed at the keys, and its output read as CSV rows."""

import csv
import io
import subprocess

# The value options and the menu keys that enter the same quantity.
KEYS = {"--speed": "1", "--rpm": "2", "--tire": "3", "--driver": "4", "--driven": "5"}

# The worked examples of both unit systems, all five values.
WORKED = {"i": {"--speed": "48", "--rpm": "12000", "--tire": "33.5", "--driver": "10",
                "--driven": "80"},
          "m": {"--speed": "77", "--rpm": "12000", "--tire": "860", "--driver": "10",
                "--driven": "80"}}


class Program:
    def __init__(self, path):
        self.path = path

    def run(self, *arguments, keys=None):
        result = subprocess.run([self.path, *arguments], input=keys, capture_output=True,
                                timeout=20)
        return result.returncode, result.stdout.decode(), result.stderr.decode()

    def screen_after(self, units, values, command):
        """The final screen of stream mode for the values typed with the menu keys, then the
        command's keys."""
        keys = units + "\r" + "".join(KEYS[option] + value + "\r"
                                      for option, value in values.items()) + command
        status, output, errors = self.run(keys=keys.encode())
        assert status == 0, (status, errors)
        return output.split("\n")[:25]

    def data(self, command, arguments, form="csv"):
        status, output, errors = self.run(command, *arguments, "--format", form)
        assert status == 0, (command, arguments, status, errors)
        return output

    def csv_rows(self, command, arguments, *more):
        """The rows of the command's CSV, each a list of its cells."""
        return list(csv.reader(io.StringIO(self.data(command, [*arguments, *more]), newline="")))


def options_of(units, values):
    arguments = ["--imperial" if units == "i" else "--metric"] if units else []
    for option, value in values.items():
        arguments += [option, value]
    return arguments


def without(values, option):
    return {o: v for o, v in values.items() if o != option}
