"""The API and its guards by plain HTTP requests against a server the test starts on a free port and stops:
status codes, headers and bodies, answers compared with the command line, signals, a port in use, a busy
server. Usage: api_test.py <killer-sudoku binary> <source dir>"""
import base64
import json
import signal
import subprocess
import tempfile
import threading

from serverlib import Server, Failure, check, cube_lines, main, read, source_path


def command_json(binary, *arguments):
    done = subprocess.run([binary, *arguments, "--json"], capture_output=True, text=True)
    return [json.loads(line) for line in done.stdout.splitlines()]


def without(answer, *fields):
    return {k: v for k, v in answer.items() if k not in fields}


def guards(server):
    port = server.port
    big = json.dumps({"puzzle": "x" * (1 << 20)}).encode()
    cases = [
        # (what, method, path, headers, raw body, status wanted)
        ("the page", "GET", "/", {}, None, 200),
        ("its script", "GET", "/app.js", {}, None, 200),
        ("HEAD of the page", "HEAD", "/", {}, None, 200),
        ("no such page", "GET", "/etc/passwd", {}, None, 404),
        ("a path that climbs", "GET", "/../CMakeLists.txt", {}, None, 404),
        ("no such endpoint", "POST", "/api/nothing", {}, b"{}", 404),
        ("GET of an endpoint", "GET", "/api/solve", {}, None, 405),
        ("DELETE of an endpoint", "DELETE", "/api/solve", {}, None, 405),
        ("POST to the page", "POST", "/", {}, b"{}", 405),
        ("another site's name", "GET", "/", {"Host": f"evil.example:{port}"}, None, 403),
        ("no Host", "GET", "/", {"Host": None}, None, 403),
        ("the address without the port", "GET", "/", {"Host": "127.0.0.1"}, None, 403),
        ("localhost", "GET", "/", {"Host": f"localhost:{port}"}, None, 200),
        ("LOCALHOST", "GET", "/", {"Host": f"LOCALHOST:{port}"}, None, 200),
        ("rebinding to the API", "POST", "/api/parse", {"Host": f"attacker.example:{port}"}, b"{}", 403),
        ("a post from another site", "POST", "/api/parse", {"Origin": "http://evil.example"}, b"{}", 403),
        ("a post from an opaque origin", "POST", "/api/parse", {"Origin": "null"}, b"{}", 403),
        ("a post from another port", "POST", "/api/parse", {"Origin": f"http://127.0.0.1:{port + 1}"}, b"{}", 403),
        ("a post from https", "POST", "/api/parse", {"Origin": f"https://127.0.0.1:{port}"}, b"{}", 403),
        ("a body over 1 MiB", "POST", "/api/parse", {}, big, 413),
        ("not JSON", "POST", "/api/parse", {}, b"{puzzle:", 400),
        ("JSON but no object", "POST", "/api/parse", {}, b"[1, 2]", 400),
        ("no puzzle field", "POST", "/api/parse", {}, b"{}", 400),
        ("a puzzle that is no string", "POST", "/api/solve", {}, b'{"puzzle": 5}', 400),
        ("no such format", "POST", "/api/parse", {}, b'{"puzzle": "x", "format": "nope"}', 400),
        ("text that is no puzzle", "POST", "/api/parse", {}, b'{"puzzle": "hello"}', 422),
        ("invalid UTF-8 in JSON", "POST", "/api/parse", {}, b'{"puzzle": "\xff\xfe"}', 400),
    ]
    for what, method, path, headers, raw, wanted in cases:
        status, answer_headers, body = server.request(method, path, headers=headers, raw=raw)
        check(status == wanted, f"{what}: status {status}, wanted {wanted} ({body!r:.200})")
        check(answer_headers.get("x-content-type-options") == "nosniff", f"{what}: no nosniff")
        csp = answer_headers.get("content-security-policy", "")
        check("script-src 'self'" in csp and "default-src 'none'" in csp, f"{what}: CSP {csp!r}")
        if wanted >= 400:
            check(isinstance(body, dict) and body.get("error"), f"{what}: no error message in {body!r:.200}")
        if wanted == 405:
            check(answer_headers.get("allow"), f"{what}: no Allow header")
    status, headers, body = server.request("GET", "/")
    check(headers["content-type"].startswith("text/html") and b'data-testid="paste"' in body, "the page's HTML")
    check(b"<script>" not in body and b"http" not in body.split(b"<body>")[1], "inline script or a link elsewhere")


def field_errors(server, sample):
    cases = [
        ({"puzzle": sample, "switches": ["np", "zz"]}, "switches"),
        ({"puzzle": sample, "switches": "np"}, "switches"),
        ({"puzzle": sample, "progress": {"placed": "12"}}, "progress.placed"),
        ({"puzzle": sample, "progress": {"placed": "x" * 81}}, "progress.placed"),
        ({"puzzle": sample, "progress": {"notes": {"r0c1": "1"}}}, "progress.notes"),
        ({"puzzle": sample, "progress": {"notes": {"r1c1": "10"}}}, "progress.notes"),
        ({"puzzle": sample, "progress": []}, "progress"),
    ]
    for body, field in cases:
        status, _, answer = server.post("solve", body)
        check(status == 400 and answer["error"].startswith(field), f"{body}: {status} {answer}")


def answers(server, binary, source):
    sample_path = source_path(source, "puzzles", "sample.txt")
    sample = read(sample_path)
    # Solve: the cube line of the program for the same switches (keys: a = all off, then p = np on).
    for name in ["sample.txt", "mixed.txt", "hard/k-09.txt"]:
        path = source_path(source, "puzzles", name)
        text = read(path)
        lines = cube_lines(binary, path, "ap")
        for switches, line in [(None, lines[0]), ([], lines[1]), (["np"], lines[2])]:
            body = {"puzzle": text} if switches is None else {"puzzle": text, "switches": switches}
            status, _, answer = server.post("solve", body)
            check(status == 200 and answer["cube"] == line, f"solve {name} {switches}: {status} differs")
            check(answer["start"].split()[0] == "0111111111", f"solve {name}: the start is no empty board")
    # With its records, solve answers what `solve --json` says, for each logic and a switch set.
    for name in ["sample.txt", "hard/k-09.txt"]:
        path = source_path(source, "puzzles", name)
        for arguments, body in ((["--logic", "panel"], {}), (["--logic", "panel", "--switches", "np,b1"],
                                                            {"switches": ["np", "b1"]}),
                                (["--logic", "killer"], {"logic": "killer"})):
            line = command_json(binary, "solve", path, *arguments)[0]
            status, _, answer = server.post("solve", {"puzzle": read(path), "explain": True, **body})
            check(status == 200, f"solve {name} {arguments}: {status}")
            differing = [k for k in line if k not in ("file", "ms") and answer.get(k) != line[k]]
            check(not differing, f"solve {name} {arguments}: {differing} differ: {answer.get(differing[0])} "
                  f"vs {line[differing[0]]}" if differing else "")
            check(len(answer["records"]) == line["steps"], f"solve {name}: records")
    # From a position: a placed digit leaves its house before the techniques run.
    solution = read(source_path(source, "puzzles", "sample.sol")).strip()
    placed = solution[:9] + "0" * 72
    status, _, answer = server.post("solve", {"puzzle": sample, "switches": [], "progress": {"placed": placed}})
    start = answer["start"].split()
    check(status == 200 and start[0][0] == solution[0], f"position: {start[0]}")
    check(start[9][int(solution[0])] == "0", f"position: r2c1 keeps r1c1's digit: {start[9]}")
    check(all(cell[0] != "0" for cell in answer["cube"].split()) or answer["fatal"] is False, "position")
    # A wrong digit in the position ends in a contradiction for the fourteen.
    wrong = ("1" if solution[0] != "1" else "2") + "0" * 80
    status, _, answer = server.post("solve", {"puzzle": sample, "progress": {"placed": wrong}})
    check(status == 200 and answer["fatal"] is True, f"a wrong digit: fatal {answer['fatal']}")
    # Check and grade: the command line's --json, less the file and the time.
    status, _, answer = server.post("check", {"puzzle": sample, "progress": {"placed": wrong}})
    line = command_json(binary, "check", sample_path)[0]
    check(status == 200 and without(answer, "ms", "nodes", "wrong") == without(line, "file", "ms", "nodes"),
          f"check: {answer} vs {line}")
    check(answer["wrong"] == ["r1c1"], f"check: wrong {answer['wrong']}")
    status, _, answer = server.post("grade", {"puzzle": sample})
    line = command_json(binary, "grade", sample_path)[0]
    check(status == 200 and without(answer, "ms") == without(line, "file", "ms"), f"grade: {answer} vs {line}")
    # Hint: hint --json for the same position, at each level, from the fields and from a progress file's text.
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as grid:
        grid.write(wrong)
        grid.flush()
        for level in (1, 2, 3):
            line = command_json(binary, "hint", sample_path, "--progress", grid.name, "--level", str(level))[0]
            for progress in ({"placed": wrong}, wrong):
                status, _, answer = server.post("hint", {"puzzle": sample, "progress": progress, "level": level})
                check(status == 200 and answer == line, f"hint level {level}: {answer} vs {line}")
    line = command_json(binary, "hint", sample_path, "--level", "3")[0]
    status, _, answer = server.post("hint", {"puzzle": sample, "level": 3})
    check(status == 200 and answer == line and answer["step"], f"hint of the empty board: {answer} vs {line}")
    status, _, answer = server.post("hint", {"puzzle": sample, "level": 4})
    check(status == 400 and answer["error"].startswith("level"), f"hint level 4: {status}")
    # Picture: the bytes of `picture` for the same board; PNG and PDF as base64.
    with tempfile.TemporaryDirectory() as folder:
        svg_path = f"{folder}/board.svg"
        subprocess.run([binary, "picture", sample_path, "-o", svg_path], check=True, capture_output=True)
        status, _, answer = server.post("picture", {"puzzle": sample})
        check(status == 200 and answer["svg"] == read(svg_path), "picture: the SVG differs from the command's")
    for kind, magic in (("pdf", b"%PDF"), ("png", b"\x89PNG")):
        status, _, answer = server.post("picture", {"puzzle": sample, "kind": kind, "candidates": True,
                                                    "progress": {"placed": placed}})
        check(status == 200 and base64.b64decode(answer["base64"]).startswith(magic), f"picture {kind}: {status}")
    status, _, answer = server.post("picture", {"puzzle": sample, "kind": "gif"})
    check(status == 400, f"picture gif: {status}")
    # Generate: the same puzzle as generate --json for the seed and index; a target it cannot meet is refused.
    for body, arguments in (({"level": "medium", "seed": 7}, ["--level", "medium", "--seed", "7"]),
                            ({"needs": "np", "seed": 3, "index": 2}, ["--needs", "np", "--seed", "3", "--start", "2"])):
        line = command_json(binary, "generate", *arguments)[0]
        status, _, answer = server.post("generate", body)
        check(status == 200 and without(answer, "ms") == without(line, "ms"), f"generate {body}: {answer} vs {line}")
        status, _, again = server.post("parse", {"puzzle": answer["puzzle"]})
        check(status == 200, f"generated puzzle does not parse: {again}")
    for body, wanted in (({"level": "impossible"}, 422), ({"seed": -1}, 400), ({"seed": "7"}, 400),
                         ({"switches": ["zz"]}, 400)):
        status, _, answer = server.post("generate", body)
        check(status == wanted and answer["error"], f"generate {body}: {status} {answer}")
    # Parse: every format it writes reads back as the same puzzle.
    status, _, parsed = server.post("parse", {"puzzle": sample})
    check(status == 200 and parsed["format"] == "puzzlefile" and len(parsed["cages"]) == 27, f"parse: {parsed}")
    for name in parsed["formats"]:
        status, _, converted = server.post("parse", {"puzzle": sample, "to": name})
        check(status == 200, f"parse to {name}: {status} {converted}")
        status, _, again = server.post("parse", {"puzzle": converted["text"]})
        check(status == 200 and again["cages"] == parsed["cages"] and again["format"] == name,
              f"{name} read back: {again.get('format')} {again.get('error')}")
    # Bad text: the same reason as the command line gives for the file.
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as bad:
        bad.write("[\n{\"size\": 4}\n]")
        bad.flush()
        status, _, answer = server.post("parse", {"puzzle": "[\n{\"size\": 4}\n]"})
        line = command_json(binary, "check", bad.name)[0]
        check(status == 422 and answer["error"] == line["problems"][0]["message"],
              f"bad text: {answer} vs {line['problems']}")


def busy(binary, source):
    """One worker, several long searches at once: the ones that cannot get the worker in time get 503."""
    hard = read(source_path(source, "tests", "web", "data", "k-35.txt"))
    with Server(binary, "--workers", "1") as server:
        results = []

        def ask():
            results.append(server.post("check", {"puzzle": hard}))

        threads = [threading.Thread(target=ask) for _ in range(6)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        statuses = sorted(status for status, _, _ in results)
        check(statuses[0] == 200 and statuses[-1] == 503, f"statuses {statuses}")
        for status, headers, body in results:
            if status == 503:
                check(headers.get("retry-after") == "1" and body["error"], f"503 without Retry-After: {headers}")
            else:
                # A slow build may reach the search's time limit, which is an answer too.
                check(status == 200 and body["verdict"] in ("unique", "gave-up"), f"{status} {body}")
        server.stop(signal.SIGTERM)


def lifecycle(binary):
    with Server(binary) as first:
        second = subprocess.run([binary, "serve", "--port", str(first.port)], capture_output=True, text=True,
                                timeout=30)
        check(second.returncode == 1, f"a second server on the port: status {second.returncode}")
        lines = second.stderr.splitlines()
        check(len(lines) == 1 and "in use" in lines[0], f"a second server said {second.stderr!r}")
        status, _, _ = first.request("GET", "/")
        check(status == 200, "the first server stopped answering")
        first.stop(signal.SIGINT)
    # Any address but loopback is said in a warning; the server still answers to it.
    with Server(binary, "--bind", "0.0.0.0") as server:
        status, _, _ = server.request("GET", "/", headers={"Host": f"0.0.0.0:{server.port}"})
        check(status == 200, f"bound to 0.0.0.0: {status}")
        errors = server.stop(signal.SIGTERM)
        check("warning" in errors and "0.0.0.0" in errors, f"no warning for 0.0.0.0: {errors!r}")
    usage = subprocess.run([binary, "serve", "--port", "70000"], capture_output=True, text=True, timeout=30)
    check(usage.returncode == 2 and len(usage.stderr.splitlines()) == 1, f"--port 70000: {usage.returncode}")


def run(binary, source):
    sample = read(source_path(source, "puzzles", "sample.txt"))
    with Server(binary) as server:
        guards(server)
        field_errors(server, sample)
        answers(server, binary, source)
        server.stop(signal.SIGINT)
    lifecycle(binary)
    busy(binary, source)


main(run)
