// The solving page: the puzzle, the user's progress (kept in localStorage), the switches, and the answers of
// the server's API. Everything the page knows about sudoku comes from the API; this file only keeps state,
// reacts to the user and redraws.

import { drawBoard, boardSvgText, cellName, cellIndexOf } from "./board.js";
import { api } from "./api.js";

// The fourteen switches in panel order with their keys, and the killer tier.
const SWITCHES = [
  ["b1", "b", "box/line: digit confined to one column of a box"],
  ["b2", "g", "box/line: digit confined to one box of a column"],
  ["np", "p", "naked pairs"], ["hp", "w", "hidden pairs"],
  ["nt", "t", "naked triples"], ["ht", "r", "hidden triples"],
  ["nq", "q", "naked quads"], ["hq", "u", "hidden quads"],
  ["xw", "x", "X-wing"], ["sf", "s", "swordfish"], ["jf", "v", "jellyfish"],
  ["io", "o", "innies and outies of one cell"], ["ic", "c", "innies and outies of one to eight cells"],
  ["cc", "l", "cage confinement"],
];
const KILLER_KEY = "k";
const ALL_KEY = "a";

const $ = (id) => document.getElementById(id);

const state = {
  puzzleText: "",   // as the user gave it
  canonical: "",    // the server's cages text: the storage key
  cages: [],
  givens: new Array(81).fill(0),
  placed: new Array(81).fill(0),
  notes: new Array(81).fill(0),
  undo: [],
  redo: [],
  selection: new Set(),
  cursor: 0,
  notesMode: false,
  switches: Object.fromEntries(SWITCHES.map(([name]) => [name, true])),
  killer: false,
  solved: null,     // the last solve answer
  highlight: null,  // the step shown on the board
  stepIndex: null,  // which record of the solve it is, when it is one
  wrong: new Set(),
  hintLevel: 1,
  solveSequence: 0,
};
window.ksTimings = [];  // ms from a toggle or digit to the board redrawn with its solve

// ---- Position and storage ------------------------------------------------------------------------------

const storageKey = () => `killer-sudoku:${state.canonical}`;

function saveProgress() {
  if (!state.canonical) return;
  try {
    localStorage.setItem(storageKey(), JSON.stringify({ placed: state.placed, notes: state.notes, switches: state.switches, killer: state.killer }));
  } catch { /* storage full or refused: the page still works for this visit */ }
}

function restoreProgress() {
  state.placed.fill(0);
  state.notes.fill(0);
  try {
    const saved = JSON.parse(localStorage.getItem(storageKey()) || "null");
    if (saved && saved.placed && saved.placed.length === 81) {
      state.placed = saved.placed.map(Number);
      state.notes = saved.notes.map(Number);
      if (saved.switches) Object.assign(state.switches, saved.switches);
      state.killer = Boolean(saved.killer);
    }
  } catch { /* a damaged entry is ignored */ }
}

function progressJson() {
  const placed = state.placed.map((d, k) => state.givens[k] || d).join("");
  const notes = {};
  state.notes.forEach((mask, k) => {
    if (mask && !state.placed[k] && !state.givens[k]) notes[cellName(k)] = [1, 2, 3, 4, 5, 6, 7, 8, 9].filter((d) => mask & (1 << d)).join("");
  });
  return { placed, notes };
}

function request(extra = {}) {
  const body = { puzzle: state.puzzleText, progress: progressJson(), ...extra };
  return body;
}

const switchList = () => SWITCHES.map(([name]) => name).filter((name) => state.switches[name]);
const logic = () => (state.killer ? "killer" : "panel");

function snapshot() { return { placed: state.placed.slice(), notes: state.notes.slice() }; }

function change(edit, started) {
  const before = snapshot();
  if (!edit()) return;
  state.undo.push(before);
  state.redo = [];
  afterPositionChange(started);
}

function afterPositionChange(started) {
  state.wrong.clear();
  state.hintLevel = 1;
  state.highlight = null;
  state.stepIndex = null;
  saveProgress();
  redraw();
  solve(started);
  if (state.placed.every((d, k) => d || state.givens[k])) check();
}

// ---- Drawing --------------------------------------------------------------------------------------------

const cubeMasks = (line) => line.split(" ").map((cell) => {
  let mask = 0;
  for (let d = 1; d <= 9; ++d) if (cell[d] === "1") mask |= 1 << d;
  return mask;
});
const cubePlaced = (line) => line.split(" ").map((cell) => Number(cell[0]));

// The position just before record k of the solve: the user's position with the records before it applied.
function positionBefore(k) {
  const masks = cubeMasks(state.solved.start);
  const placed = cubePlaced(state.solved.start);
  for (const record of state.solved.records.slice(0, k)) {
    for (const entry of record.removed) for (const d of entry.digits) masks[cellIndexOf(entry.cell)] &= ~(1 << d);
    if (record.placed) placed[cellIndexOf(record.placed.cell)] = record.placed.digit;
  }
  return { masks, placed };
}

function redraw() {
  const solved = state.solved;
  const own = (k) => state.placed[k] || state.givens[k];
  let start = null, after = null, solvedPlaced = null;
  if (solved && state.stepIndex !== null) {
    // A step picked: the board as the step found it, the step's own changes in colour.
    const before = positionBefore(state.stepIndex);
    start = before.masks;
    solvedPlaced = before.placed.map((d, k) => (own(k) ? 0 : d));
  } else if (solved) {
    start = cubeMasks(solved.start);
    after = cubeMasks(solved.cube);
    solvedPlaced = cubePlaced(solved.cube).map((d, k) => (own(k) ? 0 : d));
  }
  drawBoard($("board"), {
    cages: state.cages, givens: state.givens, placed: state.placed, notes: state.notes,
    start, after, solvedPlaced,
    selection: state.selection, wrong: state.wrong, highlight: state.highlight,
  });
  $("fatal").hidden = !(solved && solved.fatal);
  $("mode").textContent = `Notes: ${state.notesMode ? "on" : "off"}`;
  $("mode").setAttribute("aria-pressed", String(state.notesMode));
  for (const button of document.querySelectorAll("#switches button")) {
    const name = button.dataset.switch;
    button.setAttribute("aria-checked", String(name === "killer" ? state.killer : state.switches[name]));
  }
}

function showSteps(records) {
  const list = $("steps");
  list.replaceChildren();
  records.forEach((record, k) => {
    const item = document.createElement("li");
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.testid = "step";
    button.setAttribute("data-testid", "step");
    button.dataset.index = String(k);
    button.setAttribute("aria-pressed", "false");
    button.textContent = record.text;
    button.tabIndex = k === 0 ? 0 : -1;  // one stop for Tab; the arrow keys move within the list
    button.addEventListener("click", () => showStep(k));
    item.append(button);
    list.append(item);
  });
}

// Up and down move between the steps (Enter or Space picks one), so that Tab passes the list in one stop.
function moveInSteps(event) {
  if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
  const buttons = [...document.querySelectorAll("#steps button")];
  const at = buttons.indexOf(document.activeElement);
  if (at < 0) return;
  const next = buttons[Math.max(0, Math.min(buttons.length - 1, at + (event.key === "ArrowDown" ? 1 : -1)))];
  buttons[at].tabIndex = -1;
  next.tabIndex = 0;
  next.focus();
  event.preventDefault();
  event.stopPropagation();
}

function showStep(k) {
  const record = state.solved && state.solved.records[k];
  const same = state.highlight === record;
  state.highlight = same ? null : record;
  state.stepIndex = same ? null : k;
  window.ksLastStep = state.highlight;
  for (const button of document.querySelectorAll("#steps button"))
    button.setAttribute("aria-pressed", String(!same && button.dataset.index === String(k)));
  redraw();
}

function say(text) { $("status").textContent = text; }
function answer(text) { $("answer").textContent = text; }

// ---- The API --------------------------------------------------------------------------------------------

async function solve(started = performance.now()) {
  if (!state.puzzleText) return;
  const sequence = ++state.solveSequence;
  const result = await api("solve", request({ switches: switchList(), logic: logic(), explain: true }));
  if (sequence !== state.solveSequence) return;  // a later change is already on its way
  if (result.error) { say(result.error); return; }
  state.solved = result;
  state.highlight = null;
  state.stepIndex = null;
  redraw();
  showSteps(result.records);
  const ms = performance.now() - started;
  window.ksTimings.push(ms);
  $("timing").textContent = `answered in ${ms.toFixed(1)} ms; ${result.candidates_left} candidates left, ${result.placed} cells placed`;
}

async function loadPuzzle(text, { fromLink = false } = {}) {
  const result = await api("parse", { puzzle: text });
  if (result.error) {
    $("load-error").textContent = result.error;
    return false;
  }
  $("load-error").textContent = (result.warnings || []).join(" ");
  fillFormats(result.formats);
  state.puzzleText = text;
  state.canonical = result.puzzle;
  state.cages = result.cages;
  state.givens.fill(0);
  for (const cage of result.cages)
    if (cage.cells.length === 1 && cage.sum >= 1 && cage.sum <= 9) state.givens[cellIndexOf(cage.cells[0])] = cage.sum;
  state.undo = [];
  state.redo = [];
  state.solved = null;
  state.selection = new Set();
  state.wrong.clear();
  restoreProgress();
  say(`Loaded a ${result.format} puzzle of ${result.cages.length} cages`);
  if (!fromLink) history.replaceState(null, "", `#p=${encodeURIComponent(text)}`);
  redraw();
  await solve();
  return true;
}

// Levels 1, 2, 3 in turn on the same position; the hint itself puts broken rules and wrong digits first.
async function takeHint() {
  const result = await api("hint", request({ level: state.hintLevel, logic: logic() }));
  if (result.error) { answer(result.error); return; }
  answer(result.text);
  state.stepIndex = null;
  const shown = [...(result.breaks || []).flatMap((broken) => broken.cells), ...(result.mistakes || []).map((m) => m.cell)];
  if (shown.length) state.highlight = { cells: shown, removed: [], placed: null };
  else if (result.step && state.hintLevel > 1) {
    const step = result.step;
    state.highlight = { cells: step.cells, removed: state.hintLevel === 3 ? step.removed : [], placed: state.hintLevel === 3 ? step.placed : null };
  } else state.highlight = null;
  state.hintLevel = state.hintLevel % 3 + 1;
  redraw();
}

async function check() {
  const result = await api("check", request());
  if (result.error) { answer(result.error); return; }
  state.wrong = new Set((result.wrong || []).map(cellIndexOf));
  const verdicts = { unique: "one solution", none: "no solution", multiple: "more than one solution", "gave-up": "the search gave up" };
  const full = state.placed.every((d, k) => d || state.givens[k]);
  answer(result.verdict === "unique"
    ? (state.wrong.size ? `${state.wrong.size} of your digits are wrong: ${[...state.wrong].map(cellName).join(" ")}`
      : (full ? "Solved: every digit is right." : "No wrong digits so far."))
    : `The puzzle has ${verdicts[result.verdict] || result.verdict}.`);
  redraw();
}

async function grade() {
  answer("Grading…");
  const result = await api("grade", { puzzle: state.puzzleText });
  if (result.error) { answer(result.error); return; }
  const rating = result.rating !== undefined ? `rating ${result.rating}; ` : "";
  answer(result.min_switches === null
    ? `${rating}the fourteen techniques together do not solve it.`
    : `${rating}${result.min_switches} switches suffice; smallest sets: ${result.sets.map((set) => `{${set.join(",")}}`).join(" ")}`);
}

// A level, or one technique the puzzle must need; a seed of the user's, or a new one each time (shown after).
async function generate() {
  const body = $("needs").value ? { needs: $("needs").value } : { level: $("level").value };
  const seed = $("seed").value.trim();
  body.seed = /^[0-9]+$/.test(seed) ? Number(seed) : Math.floor(Math.random() * 1e9);
  say("Generating…");
  const result = await api("generate", body);
  if (result.error) { say(result.error); return; }
  $("seed").value = String(result.seed);
  $("paste").value = result.puzzle;
  if (await loadPuzzle(result.puzzle)) say(`Generated seed ${result.seed} #${result.index}: level ${result.level}, rating ${result.rating}`);
}

function download(name, type, data) {
  const url = URL.createObjectURL(new Blob([data], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

async function exportPdf() {
  const result = await api("picture", request({ kind: "pdf" }));
  if (result.error) { answer(result.error); return; }
  const bytes = Uint8Array.from(atob(result.base64), (ch) => ch.charCodeAt(0));
  download("killer-sudoku.pdf", "application/pdf", bytes);
}

async function exportText() {
  const result = await api("parse", { puzzle: state.puzzleText, to: $("export-format").value });
  $("export-out").value = result.error || result.text;
}

function exportLink() {
  const link = `${location.origin}${location.pathname}#p=${encodeURIComponent(state.puzzleText)}`;
  $("export-out").value = link;
  if (navigator.clipboard) navigator.clipboard.writeText(link).catch(() => {});
}

// ---- Entering -------------------------------------------------------------------------------------------

const editable = (k) => !state.givens[k];

function placeDigit(digit, asNote, started) {
  const cells = [...state.selection].filter(editable);
  if (!cells.length) return;
  change(() => {
    if (asNote) {
      const bit = 1 << digit;
      const adding = cells.some((k) => !(state.notes[k] & bit));
      for (const k of cells) if (!state.placed[k]) state.notes[k] = adding ? state.notes[k] | bit : state.notes[k] & ~bit;
    } else {
      const same = cells.every((k) => state.placed[k] === digit);
      for (const k of cells) state.placed[k] = same ? 0 : digit;
    }
    return true;
  }, started);
}

// The last kind of mark first: digits, then notes.
function erase(started) {
  const cells = [...state.selection].filter(editable);
  change(() => {
    const withDigit = cells.filter((k) => state.placed[k]);
    if (withDigit.length) for (const k of withDigit) state.placed[k] = 0;
    else for (const k of cells) state.notes[k] = 0;
    return cells.length > 0;
  }, started);
}

function undoRedo(from, to, started) {
  const previous = from.pop();
  if (!previous) return;
  to.push(snapshot());
  state.placed = previous.placed;
  state.notes = previous.notes;
  afterPositionChange(started);
}

function select(k, extend) {
  if (!extend) state.selection = new Set();
  state.selection.add(k);
  state.cursor = k;
  redraw();
}

// The first arrow key only shows where the cursor is; the next ones move it.
function moveCursor(key, extend) {
  if (!state.selection.size) { select(state.cursor, false); return; }
  const r = Math.floor(state.cursor / 9), c = state.cursor % 9;
  const [dr, dc] = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] }[key];
  select(((r + dr + 9) % 9) * 9 + ((c + dc + 9) % 9), extend);
}

function toggleSwitch(name, started = performance.now()) {
  if (name === "killer") state.killer = !state.killer;
  else state.switches[name] = !state.switches[name];
  saveProgress();
  redraw();
  solve(started);
}

function toggleAll(started = performance.now()) {
  const allOn = SWITCHES.every(([name]) => state.switches[name]);
  for (const [name] of SWITCHES) state.switches[name] = !allOn;
  saveProgress();
  redraw();
  solve(started);
}

function onKey(event) {
  const target = event.target;
  if (target instanceof HTMLTextAreaElement || target instanceof HTMLInputElement || target instanceof HTMLSelectElement) return;
  const started = performance.now();
  const key = event.key;
  const ctrl = event.ctrlKey || event.metaKey;
  const digit = /^Digit([1-9])$/.exec(event.code);
  if (ctrl && (key === "z" || key === "Z")) { undoRedo(event.shiftKey ? state.redo : state.undo, event.shiftKey ? state.undo : state.redo, started); }
  else if (ctrl && (key === "y" || key === "Y")) { undoRedo(state.redo, state.undo, started); }
  else if (ctrl) return;
  else if (key.startsWith("Arrow")) { if (target === $("board") || state.selection.size) moveCursor(key, event.shiftKey); else return; }
  else if (digit && state.puzzleText) placeDigit(Number(digit[1]), state.notesMode || event.shiftKey, started);
  else if (key === "Delete" || key === "Backspace") erase(started);
  else if (key === "Escape") { state.selection = new Set(); redraw(); }
  else if (key === " " && target === $("board")) { state.notesMode = !state.notesMode; redraw(); }
  else if (key === ALL_KEY) toggleAll(started);
  else if (key === KILLER_KEY) toggleSwitch("killer", started);
  else {
    const found = SWITCHES.find(([, switchKey]) => switchKey === key);
    if (!found) return;
    toggleSwitch(found[0], started);
  }
  event.preventDefault();
}

// ---- Set-up ---------------------------------------------------------------------------------------------

function buildPanel() {
  const box = $("switches");
  const add = (name, key, label) => {
    const button = document.createElement("button");
    button.type = "button";
    button.setAttribute("role", "switch");
    button.setAttribute("data-testid", `switch-${name}`);
    button.dataset.switch = name;
    button.title = `key ${key}`;
    const kbd = document.createElement("kbd");
    kbd.textContent = key;
    button.append(kbd, `${name}: ${label}`);
    button.addEventListener("click", () => toggleSwitch(name));
    box.append(button);
  };
  for (const [name, key, label] of SWITCHES) add(name, key, label);
  add("killer", KILLER_KEY, "the killer tier");
  for (const [name, , label] of SWITCHES) {
    const option = document.createElement("option");
    option.value = name;
    option.textContent = `${name}: ${label}`;
    $("needs").append(option);
  }
  const pad = $("digit-pad");
  for (let d = 1; d <= 9; ++d) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = String(d);
    button.setAttribute("aria-label", `digit ${d}`);
    button.addEventListener("click", () => placeDigit(d, state.notesMode, performance.now()));
    pad.append(button);
  }
}

function boardCellAt(event) {
  const node = event.target instanceof Element ? event.target.closest("[data-cell]") : null;
  return node ? cellIndexOf(node.getAttribute("data-cell")) : -1;
}

function wireBoard() {
  const board = $("board");
  let dragging = false;
  board.addEventListener("pointerdown", (event) => {
    const k = boardCellAt(event);
    if (k < 0) return;
    dragging = true;
    board.focus();
    if ((event.shiftKey || event.ctrlKey || event.metaKey) && state.selection.has(k) && !event.shiftKey) {
      state.selection.delete(k);
      redraw();
    } else select(k, event.shiftKey || event.ctrlKey || event.metaKey);
  });
  board.addEventListener("pointermove", (event) => {
    if (!dragging || !event.buttons) return;
    const hit = document.elementFromPoint(event.clientX, event.clientY);
    const node = hit ? hit.closest("[data-cell]") : null;
    if (!node) return;
    const k = cellIndexOf(node.getAttribute("data-cell"));
    if (!state.selection.has(k)) select(k, true);
  });
  window.addEventListener("pointerup", () => { dragging = false; });
  board.addEventListener("dblclick", (event) => {
    const k = boardCellAt(event);
    const digit = k >= 0 ? state.givens[k] || state.placed[k] : 0;
    state.selection = new Set();
    for (let j = 0; j < 81; ++j) if (digit ? (state.givens[j] || state.placed[j]) === digit : j === k) state.selection.add(j);
    redraw();
  });
}

function wireLoading() {
  $("load-button").addEventListener("click", () => loadPuzzle($("paste").value));
  const dropZone = $("load");
  dropZone.addEventListener("dragover", (event) => event.preventDefault());
  dropZone.addEventListener("drop", async (event) => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (!file) return;
    const text = await file.text();
    $("paste").value = text;
    loadPuzzle(text);
  });
}

// The formats the server writes, as its parse answer lists them.
function fillFormats(formats) {
  if ($("export-format").options.length) return;
  for (const name of formats) {
    const option = document.createElement("option");
    option.value = option.textContent = name;
    $("export-format").append(option);
  }
}

function linkPuzzle() {
  const match = /^#p=(.*)$/s.exec(location.hash);
  if (!match) return null;
  try { return decodeURIComponent(match[1]); } catch { return null; }
}

async function start() {
  buildPanel();
  wireBoard();
  wireLoading();
  document.addEventListener("keydown", onKey);
  $("mode").addEventListener("click", () => { state.notesMode = !state.notesMode; redraw(); });
  $("erase").addEventListener("click", () => erase(performance.now()));
  $("undo").addEventListener("click", () => undoRedo(state.undo, state.redo, performance.now()));
  $("redo").addEventListener("click", () => undoRedo(state.redo, state.undo, performance.now()));
  $("steps").addEventListener("keydown", moveInSteps);
  $("hint").addEventListener("click", takeHint);
  $("check").addEventListener("click", check);
  $("grade").addEventListener("click", grade);
  $("generate").addEventListener("click", generate);
  $("export-link").addEventListener("click", exportLink);
  $("export-svg").addEventListener("click", () => download("killer-sudoku.svg", "image/svg+xml", boardSvgText($("board"))));
  $("export-pdf").addEventListener("click", exportPdf);
  $("export-text").addEventListener("click", exportText);
  window.addEventListener("hashchange", () => { const text = linkPuzzle(); if (text) loadPuzzle(text, { fromLink: true }); });
  redraw();
  const text = linkPuzzle();
  if (text) {
    $("paste").value = text;
    await loadPuzzle(text, { fromLink: true });
  } else say("Paste a puzzle and press Load, open a shared link, or generate one.");
  document.body.dataset.ready = "true";
}

start();
