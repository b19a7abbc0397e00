"""Commands and their answers matched by id, for the protocols that send JSON both ways (the
DevTools protocol on a pipe, WebDriver BiDi on a WebSocket): a reader thread files answers and
events, a caller waits for its own answer."""
import queue
import threading
import time


class ProtocolError(Exception):
    pass


class Answers:
    def __init__(self):
        self._next_id = 0
        self._answers = {}
        self._answered = threading.Condition()
        self._closed = False
        self.events = queue.Queue()

    def next_id(self):
        with self._answered:
            self._next_id += 1
            return self._next_id

    def file(self, message_id, answer):
        """From the reader: the answer to command `message_id`."""
        with self._answered:
            self._answers[message_id] = answer
            self._answered.notify_all()

    def close(self):
        """From the reader: the browser has gone, no answer will come."""
        with self._answered:
            self._closed = True
            self._answered.notify_all()

    def wait(self, message_id, what, timeout):
        deadline = time.monotonic() + timeout
        with self._answered:
            while message_id not in self._answers:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise ProtocolError(f"no answer to {what} in {timeout} s")
                if self._closed:
                    raise ProtocolError(f"the browser went away during {what}")
                self._answered.wait(left)
            return self._answers.pop(message_id)

    def drain_events(self):
        events = []
        while True:
            try:
                events.append(self.events.get_nowait())
            except queue.Empty:
                return events
