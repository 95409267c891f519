"""64 clients at once, 100 requests each of mixed parse/solve/hint, against a server the test starts: every
answer right (compared with the command line), none refused, the p99 latency reported, and the server's
memory after the run within 10 % of what it was before (after a warm-up round of the same size, which starts
every thread and fills the allocator's caches; a leak grows with every round).
Usage: load_test.py <killer-sudoku binary> <source dir>"""
import json
import os
import random
import signal
import subprocess
import threading
import time

from serverlib import Server, Failure, check, cube_lines, main, read, source_path

CLIENTS = 64
REQUESTS = 100
PUZZLES = ["sample.txt", "mixed.txt", "large-cages.txt", "hard/k-09.txt", "hard/k-22.txt"]
KINDS = ("parse", "solve", "hint")
SWITCH_SETS = [None, [], ["np"]]  # keys "a" then "p" of the program: all on, all off, np alone


def expectations(binary, source):
    """Per puzzle: its text, the cube lines for the switch sets, its cages text and its hint."""
    cases = []
    for name in PUZZLES:
        path = source_path(source, "puzzles", name)
        cages = subprocess.run([binary, "convert", path, "--to", "cages"], capture_output=True, text=True,
                               check=True).stdout
        hint = subprocess.run([binary, "hint", path, "--json"], capture_output=True, text=True)
        cases.append({"name": name, "text": read(path), "cubes": cube_lines(binary, path, "ap"), "cages": cages,
                      "hint": json.loads(hint.stdout.splitlines()[0]) if hint.returncode == 0 else None})
    return cases


def one_request(server, case, kind, k):
    if kind == "parse":
        status, _, answer = server.post("parse", {"puzzle": case["text"]})
        check(status == 200 and answer["puzzle"] == case["cages"], f"parse {case['name']}: {status}")
    elif kind == "solve":
        switches = SWITCH_SETS[k % 3]
        body = {"puzzle": case["text"]} if switches is None else {"puzzle": case["text"], "switches": switches}
        status, _, answer = server.post("solve", body)
        check(status == 200 and answer["cube"] == case["cubes"][k % 3], f"solve {case['name']} {switches}: {status}")
    else:
        status, _, answer = server.post("hint", {"puzzle": case["text"]})
        check(status == 200 and case["hint"] is not None, f"hint {case['name']}: {status} {answer}")
        check(answer == case["hint"], f"hint {case['name']}: {answer} vs {case['hint']}")


def run_clients(server, cases, requests, latencies, failures):
    barrier = threading.Barrier(CLIENTS)

    def client(number):
        chooser = random.Random(number)
        barrier.wait()  # all connect at the same instant
        for k in range(requests):
            case = chooser.choice(cases)
            kind = KINDS[(number + k) % len(KINDS)]
            started = time.perf_counter()
            try:
                one_request(server, case, kind, number + k)
            except Exception as failure:  # a refused connection counts like a wrong answer
                failures.append(f"client {number} request {k}: {failure}")
                return
            latencies.append(time.perf_counter() - started)

    threads = [threading.Thread(target=client, args=(n,)) for n in range(CLIENTS)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()


def run(binary, source):
    cases = expectations(binary, source)
    # A sanitizer build is many times slower: one worker per client, so that no request waits past its limit.
    arguments = ["--workers", str(CLIENTS)] if os.environ.get("KS_SANITIZED") else []
    with Server(binary, *arguments) as server:
        warm, failures = [], []
        run_clients(server, cases, REQUESTS, warm, failures)
        check(not failures, f"warm-up: {failures[:3]}")
        time.sleep(0.5)
        before = server.memory_kib()
        latencies = []
        started = time.perf_counter()
        run_clients(server, cases, REQUESTS, latencies, failures)
        seconds = time.perf_counter() - started
        check(not failures, f"{len(failures)} failures, first: {failures[:3]}")
        check(len(latencies) == CLIENTS * REQUESTS, f"{len(latencies)} answers")
        time.sleep(0.5)
        after = server.memory_kib()
        latencies.sort()
        p50, p99 = latencies[len(latencies) // 2], latencies[int(len(latencies) * 0.99)]
        print(f"{len(latencies)} requests from {CLIENTS} clients in {seconds:.1f} s: "
              f"p50 {p50 * 1000:.1f} ms, p99 {p99 * 1000:.1f} ms, max {latencies[-1] * 1000:.1f} ms; "
              f"memory {before} KiB before, {after} KiB after")
        check(after <= before * 1.10, f"memory grew from {before} KiB to {after} KiB")
        server.stop(signal.SIGINT)


main(run)
