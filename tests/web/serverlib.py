"""A server started by a test on a free loopback port and stopped by it, and plain HTTP requests to it."""
import http.client
import json
import os
import signal
import subprocess
import sys


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Server:
    """`killer-sudoku serve --port 0`: the port it picked is read from its first line."""

    def __init__(self, binary, *arguments):
        self.process = subprocess.Popen([binary, "serve", "--port", "0", *arguments], stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        prefix = "Serving on http://"
        if not line.startswith(prefix):
            self.process.kill()
            raise Failure(f"the server did not start: {line!r} {self.process.stderr.read()!r}")
        self.port = int(line[len(prefix):].split("/")[0].rsplit(":", 1)[1])
        self.url = f"http://127.0.0.1:{self.port}/"

    def request(self, method, path, body=None, headers=None, raw=None):
        """(status, headers, parsed JSON or bytes) of one request on a fresh connection."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=60)
        sent = {"Host": f"127.0.0.1:{self.port}"}
        sent.update(headers or {})
        data = raw if raw is not None else (json.dumps(body).encode() if body is not None else None)
        connection.putrequest(method, path, skip_host=True, skip_accept_encoding=True)
        for name, value in sent.items():
            if value is not None:
                connection.putheader(name, value)
        if data is not None:
            connection.putheader("Content-Length", str(len(data)))
        connection.endheaders(data)
        response = connection.getresponse()
        payload = response.read()
        connection.close()
        kind = response.getheader("Content-Type") or ""
        return response.status, {k.lower(): v for k, v in response.getheaders()}, \
            json.loads(payload) if kind.startswith("application/json") else payload

    def post(self, name, body, **extra):
        return self.request("POST", f"/api/{name}", body, **extra)

    def memory_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise Failure("no VmRSS")

    def stop(self, sig=signal.SIGINT):
        """Ends the server with the signal; it must end by itself with status 0."""
        self.process.send_signal(sig)
        try:
            status = self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the server did not end after the signal")
        errors = self.process.stderr.read()
        check(status == 0, f"the server ended with {status}: {errors}")
        return errors

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def cube_lines(binary, puzzle, keys=""):
    """The command line's cube lines of the interactive program for the keys."""
    done = subprocess.run([binary, puzzle, "--headless", "--cube"], input=keys, capture_output=True, text=True,
                          check=True)
    return done.stdout.splitlines()


def main(run):
    """Runs a test function with (binary, source dir); a Failure is one line and status 1."""
    binary, source = sys.argv[1], sys.argv[2]
    try:
        run(binary, source)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    print("passed")


def read(path):
    with open(path) as f:
        return f.read()


def source_path(source, *parts):
    return os.path.join(source, *parts)
