"""The page in headless Chromium, driven by Selenium against a server the test starts: paste a sample, place
digits, toggle switches and compare the candidates shown with the command line's cube lines, hints at each
level, a step's highlights, progress kept over a reload, a shared link, screenshots.
Usage: browser_test.py <killer-sudoku binary> <source dir>  (status 77: no Chromium here)"""
import os
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

from serverlib import Server, Failure, check, cube_lines, main, read, source_path

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.common.action_chains import ActionChains
except ImportError:
    print("no selenium for this python; skipped", file=sys.stderr)
    sys.exit(77)

CHROMIUM, DRIVER = "/usr/bin/chromium", "/usr/bin/chromedriver"


def open_browser(profile):
    options = Options()
    options.binary_location = CHROMIUM
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                 "--window-size=1300,1100"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(DRIVER), options=options)


def wait_for(driver, condition, what, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        value = driver.execute_script(condition)
        if value:
            return value
        time.sleep(0.02)
    raise Failure(f"timed out waiting for {what}")


def solves(driver):
    return driver.execute_script("return window.ksTimings.length")


def wait_solve_after(driver, count):
    wait_for(driver, f"return window.ksTimings.length > {count}", "a solve")


def shown_cells(driver):
    """Per cell in reading order: (digit shown, or placed by the solve, or 0; candidates left) from the board."""
    cells = driver.execute_script("""
        return [...document.querySelectorAll('[data-testid=cell]')].map(c =>
          [c.dataset.cell, c.dataset.digit || c.dataset.solved || '0', c.dataset.candidates || '']);""")
    check(len(cells) == 81, f"{len(cells)} cells on the board")
    return {name: (int(digit), candidates) for name, digit, candidates in cells}


def expected_cells(cube_line):
    """The same from a cube line (reading order, row outer)."""
    cells = {}
    for k, cell in enumerate(cube_line.split()):
        name = f"r{k // 9 + 1}c{k % 9 + 1}"
        placed = int(cell[0])
        cells[name] = (placed, "" if placed else "".join(str(d) for d in range(1, 10) if cell[d] == "1"))
    return cells


def compare_with_cube(driver, cube_line, what):
    shown, wanted = shown_cells(driver), expected_cells(cube_line)
    differing = [name for name in wanted if shown[name] != wanted[name]]
    check(not differing, f"{what}: the page differs from the command line in {differing[:5]}: "
          f"{[(n, shown[n], wanted[n]) for n in differing[:3]]}")


def press(driver, keys):
    """Keys typed on the board (focused without a click, which would select its middle cell)."""
    driver.execute_script("document.getElementById('board').focus()")
    for key in keys:
        count = solves(driver)
        ActionChains(driver).send_keys(key).perform()
        wait_solve_after(driver, count)


def click_cell(driver, name, extend=False):
    cell = driver.find_element(By.CSS_SELECTOR, f"[data-cell={name}] rect")
    actions = ActionChains(driver)
    if extend:
        actions.key_down(Keys.SHIFT).click(cell).key_up(Keys.SHIFT)
    else:
        actions.click(cell)
    actions.perform()


def load_text(driver, text):
    paste = driver.find_element(By.CSS_SELECTOR, "[data-testid=paste]")
    paste.clear()
    driver.execute_script("arguments[0].value = arguments[1];", paste, text)
    count = solves(driver)
    driver.find_element(By.CSS_SELECTOR, "[data-testid=load]").click()
    wait_solve_after(driver, count)


def run(binary, source):
    if not (os.path.exists(CHROMIUM) and os.path.exists(DRIVER)):
        print("no Chromium here; skipped", file=sys.stderr)
        sys.exit(77)
    sample_path = source_path(source, "puzzles", "sample.txt")
    hard_path = source_path(source, "puzzles", "hard", "k-09.txt")
    out = os.environ.get("KS_SCREENSHOTS", tempfile.mkdtemp(prefix="ks-shots-"))
    timings = {}
    with Server(binary) as server, tempfile.TemporaryDirectory() as profile:
        driver = open_browser(profile)
        try:
            driver.get(server.url)
            wait_for(driver, "return document.body.dataset.ready", "the page")

            # Bad text gets the importer's one-line reason, in the page.
            driver.find_element(By.CSS_SELECTOR, "[data-testid=paste]").send_keys("no puzzle at all")
            driver.find_element(By.CSS_SELECTOR, "[data-testid=load]").click()
            reason = wait_for(driver, "return document.querySelector('[data-testid=load-error]').textContent",
                              "the reason a text is no puzzle")
            status, _, answer = server.post("parse", {"puzzle": "no puzzle at all"})
            check(reason == answer["error"], f"page said {reason!r}, the API {answer['error']!r}")

            # The sample: the switches' keys, as the program's own keys, give the same cube lines.
            load_text(driver, read(sample_path))
            lines = cube_lines(binary, sample_path, "apa")
            compare_with_cube(driver, lines[0], "sample, all on")
            for k, key in enumerate("apa"):
                press(driver, key)
                compare_with_cube(driver, lines[k + 1], f"sample after {'apa'[:k + 1]}")

            # The panel's buttons do what the keys do.
            lines = cube_lines(binary, sample_path, "p")
            count = solves(driver)
            driver.find_element(By.CSS_SELECTOR, "[data-testid=switch-np]").click()
            wait_solve_after(driver, count)
            compare_with_cube(driver, lines[1], "sample after the np button")
            count = solves(driver)
            driver.find_element(By.CSS_SELECTOR, "[data-testid=switch-np]").click()
            wait_solve_after(driver, count)
            compare_with_cube(driver, lines[0], "sample after the np button twice")

            # Digits: with all switches off, a placed digit leaves its peers.
            press(driver, "a")
            solution = read(source_path(source, "puzzles", "sample.sol")).strip()
            click_cell(driver, "r5c5")
            press(driver, solution[40])
            shown = shown_cells(driver)
            check(shown["r5c5"][0] == int(solution[40]), f"r5c5 shows {shown['r5c5']}")
            for peer in ["r5c1", "r1c5", "r4c4"]:
                check(solution[40] not in shown[peer][1], f"{peer} still has {solution[40]}: {shown[peer]}")
            # A wrong digit, found by Check; undo takes it back.
            wrong = "1" if solution[0] != "1" else "2"
            click_cell(driver, "r1c1")
            press(driver, wrong)
            driver.find_element(By.CSS_SELECTOR, "[data-testid=check]").click()
            wait_for(driver, "return document.querySelector('[data-cell=r1c1]').dataset.wrong === 'true'",
                     "r1c1 marked wrong")
            count = solves(driver)
            ActionChains(driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
            wait_solve_after(driver, count)
            check(shown_cells(driver)["r1c1"][0] == 0, "undo left r1c1 filled")

            # Notes: Shift+digit writes a note; the solve starts from the notes.
            click_cell(driver, "r9c9")
            count = solves(driver)
            ActionChains(driver).key_down(Keys.SHIFT).send_keys("1").key_up(Keys.SHIFT).perform()
            wait_solve_after(driver, count)

            # A step's highlights.
            press(driver, "a")
            steps = driver.find_elements(By.CSS_SELECTOR, "[data-testid=step]")
            check(len(steps) > 0, "no steps listed")
            steps[0].click()
            record_cells = driver.execute_script("return window.ksLastStep && window.ksLastStep.cells")
            highlighted = driver.execute_script(
                "return [...document.querySelectorAll('[data-highlighted=true]')].map(c => c.dataset.cell)")
            check(highlighted and sorted(highlighted) == sorted(record_cells),
                  f"step 1 highlights {highlighted}, its record names {record_cells}")
            driver.save_screenshot(os.path.join(out, "page-step.png"))

            # Hints at each level.
            for level in (1, 2, 3):
                before = driver.find_element(By.CSS_SELECTOR, "[data-testid=answer]").text
                driver.find_element(By.CSS_SELECTOR, "[data-testid=hint]").click()
                text = wait_for(driver, f"""const t = document.querySelector('[data-testid=answer]').textContent;
                                return t && t !== {before!r} ? t : null""", f"hint level {level}")
                check("not part of this build" not in text and "error" not in text.lower(),
                      f"hint level {level}: {text}")

            # The keyboard alone: Tab to the board, arrows, a digit; Tab on to a switch, Space toggles it.
            for _ in range(120):
                ActionChains(driver).send_keys(Keys.TAB).perform()
                if driver.execute_script("return document.activeElement.id") == "board":
                    break
            check(driver.execute_script("return document.activeElement.id") == "board", "Tab does not reach the board")
            selected_cells = "return [...document.querySelectorAll('[data-selected=true]')].map(c => c.dataset.cell)"
            ActionChains(driver).send_keys(Keys.ESCAPE, Keys.ARROW_DOWN).perform()
            shown_at = driver.execute_script(selected_cells)
            check(len(shown_at) == 1, f"the first arrow shows {shown_at}")
            row, column = int(shown_at[0][1]), int(shown_at[0][3])
            ActionChains(driver).send_keys(Keys.ARROW_DOWN, Keys.ARROW_RIGHT).perform()
            target = f"r{row % 9 + 1}c{column % 9 + 1}"
            check(driver.execute_script(selected_cells) == [target], f"arrows from {shown_at[0]}: not {target}")
            index = (row % 9) * 9 + column % 9
            count = solves(driver)
            ActionChains(driver).send_keys(solution[index]).perform()
            wait_solve_after(driver, count)
            check(shown_cells(driver)[target][0] == int(solution[index]), f"the typed digit is not in {target}")
            for _ in range(40):
                ActionChains(driver).send_keys(Keys.TAB).perform()
                if driver.execute_script("return document.activeElement.dataset.switch") == "np":
                    break
            check(driver.execute_script("return document.activeElement.dataset.switch") == "np", "Tab misses np")
            count = solves(driver)
            ActionChains(driver).send_keys(Keys.SPACE).perform()
            wait_solve_after(driver, count)
            check(driver.execute_script("return document.activeElement.getAttribute('aria-checked')") == "false",
                  "Space did not turn np off")
            count = solves(driver)
            ActionChains(driver).send_keys(Keys.SPACE).perform()
            wait_solve_after(driver, count)

            # Reload: the progress is still there.
            driver.refresh()
            wait_for(driver, "return document.body.dataset.ready", "the page after reload")
            wait_for(driver, "return window.ksTimings.length > 0", "the solve after reload")
            check(shown_cells(driver)["r5c5"][0] == int(solution[40]), "the digit was lost on reload")

            # A shared link with the puzzle in another format opens it with an empty grid.
            status, _, converted = server.post("parse", {"puzzle": read(hard_path), "to": "fpuzzles"})
            check(status == 200, f"parse to fpuzzles: {status}")
            driver.get(server.url + "#p=" + urllib.parse.quote(converted["text"], safe=""))
            driver.refresh()
            wait_for(driver, "return document.body.dataset.ready && window.ksTimings.length > 0", "the shared link")
            lines = cube_lines(binary, hard_path, "p")
            compare_with_cube(driver, lines[0], "shared link, all on")
            press(driver, "p")
            compare_with_cube(driver, lines[1], "shared link after p")
            driver.save_screenshot(os.path.join(out, "page.png"))

            # How long a toggle or a digit takes to be answered, request to redrawn board (reported, not
            # asserted): the sample, and each hard puzzle, by shared link.
            def timed(keys):
                before = solves(driver)
                press(driver, keys)
                return driver.execute_script(f"return window.ksTimings.slice({before})")

            load_text(driver, read(sample_path))
            click_cell(driver, "r5c5")
            timings["sample"] = timed("pppppppp") + timed(solution[40] * 8)
            timings["hard"] = []
            for name in sorted(os.listdir(source_path(source, "puzzles", "hard"))):
                if name.endswith(".txt"):
                    load_text(driver, read(source_path(source, "puzzles", "hard", name)))
                    timings["hard"] += timed("pppp")
            # Generate: the seed given, the puzzle of generate --json for it.
            seed = driver.find_element(By.CSS_SELECTOR, "[data-testid=seed]")
            seed.clear()
            seed.send_keys("7")
            count = solves(driver)
            driver.find_element(By.CSS_SELECTOR, "[data-testid=generate]").click()
            wait_solve_after(driver, count)
            generated = subprocess.run([binary, "generate", "--level", "medium", "--seed", "7", "--to", "cages"],
                                       capture_output=True, text=True, check=True).stdout
            pasted = driver.find_element(By.CSS_SELECTOR, "[data-testid=paste]").get_attribute("value")
            check(pasted.strip() == generated.strip(), f"generated puzzle {pasted[:80]!r} vs {generated[:80]!r}")
            check("seed 7" in driver.find_element(By.CSS_SELECTOR, "[data-testid=status]").text, "seed not shown")

            # A whole grid typed in: the page says it is solved.
            load_text(driver, read(source_path(source, "puzzles", "small-cages.txt")))
            full = read(source_path(source, "puzzles", "small-cages.sol")).strip()
            click_cell(driver, "r1c1")
            for row in range(9):  # a given takes no digit; the keys go on to the next cell all the same
                keys = [key for column in range(9) for key in (full[row * 9 + column], Keys.ARROW_RIGHT)]
                ActionChains(driver).send_keys(*keys, Keys.ARROW_DOWN).perform()
            wait_for(driver, "return document.querySelector('[data-testid=answer]').textContent.startsWith('Solved')",
                     "the notice that the grid is solved")

            # The README's picture: a fresh puzzle, the fourteen on, the tier off, a step picked.
            load_text(driver, read(source_path(source, "puzzles", "mixed.txt")))
            driver.find_elements(By.CSS_SELECTOR, "[data-testid=step]")[12].click()
            driver.save_screenshot(os.path.join(out, "page-readme.png"))
            # Phone width: the board still fits.
            driver.set_window_size(400, 900)
            width = driver.execute_script("return document.getElementById('board').getBoundingClientRect().width")
            check(0 < width <= 400, f"board {width} px wide in a 400 px window")
            driver.save_screenshot(os.path.join(out, "page-phone.png"))
        finally:
            driver.quit()
        server.stop()
    for name, values in timings.items():
        print(f"{name}: answered in {statistics.median(values):.1f} ms median, slowest {max(values):.1f} ms, "
              f"over {len(values)} toggles and digits")
    print(f"screenshots in {out}")


main(run)
