// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition: the page ready (controls shown) from the start of its
// navigation in each engine (chromium, firefox-esr, WebKitGTK: the drivers of
// tests/web/engines.mjs); in headless chromium, a class set (30 sheets x 20
// problems with answers) from the press until every page is laid out,
// printing it to PDF, and the browser's memory after a 100-sheet run. Prints
// medians and min-max; asserts nothing.
// Usage: node web_bench.mjs HISSAN_HTML [ROUNDS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { launch as launchEngine } from '../tests/web/engines.mjs';

// puppeteer-core as the browser tests install it (tests/web/node_modules).
const puppeteer = createRequire(new URL('../tests/web/package.json', import.meta.url))('puppeteer-core');

const [html, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 7);
const url = 'file://' + path.resolve(html);
const launch = () => puppeteer.launch({
  executablePath: process.env.HISSAN_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
});
let browser = await launch();

const summary = (values, unit) => {
  const v = [...values].sort((a, b) => a - b);
  const median = v[Math.floor(v.length / 2)];
  return `median ${median.toFixed(0)} ${unit} (min ${v[0].toFixed(0)}, max ${v[v.length - 1].toFixed(0)}, n=${v.length})`;
};
// Memory of every process of the browser, in MB: the proportional set size,
// so that pages shared between the processes count once.
const browserRss = () => {
  const pids = [browser.process().pid];
  for (let i = 0; i < pids.length; ++i) {
    for (const dir of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
      try {
        const stat = fs.readFileSync(`/proc/${dir}/stat`, 'utf8');
        if (Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === pids[i]) pids.push(Number(dir));
      } catch { /* gone */ }
    }
  }
  let kb = 0;
  for (const pid of pids) {
    try { kb += Number(/Pss:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1]); } catch { /* gone */ }
  }
  return kb / 1024;
};
async function fresh() {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => { window.printed = 0; window.print = () => { window.printed++; }; });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
  return page;
}
async function press(page, category, sheets, rows, columns) {
  await page.evaluate((s, r, c) => {
    const set = (k, v) => { document.querySelector(`input.box[data-key=${k}]`).value = v; };
    set('sheets', s); set('rows', r); set('columns', c);
    document.querySelector('input[data-key=answers]').checked = true;
  }, sheets, rows, columns);
  return page.evaluate(async (cat) => {
    const t0 = performance.now();
    document.querySelector(`button[data-category="${cat}"]`).click();
    while (window.printed === 0) await new Promise((r) => setTimeout(r, 1));
    return performance.now() - t0;
  }, category);
}

console.log(`hissan.html: ${fs.statSync(html).size} bytes`);
// The engines one after another, so that none slows another down. Beside
// each, when an empty file's first script runs: what the engine and its
// driver take before any page of ours starts.
const empty = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'hissan-bench-')), 'empty.html');
fs.writeFileSync(empty, '<!DOCTYPE html><script>window.first = performance.now();</script>');
for (const engine of ['chromium', 'firefox', 'webkit']) {
  const other = await launchEngine(engine);
  const times = [];
  const floor = [];
  for (let i = 0; i < rounds; ++i) {
    const page = await other.open(url);
    await page.waitFor(() => document.documentElement.dataset.ready === '1');
    times.push(await page.evaluate(() => window.hissan.readyAt));
    await page.close();
    const bare = await other.open('file://' + empty);
    await bare.waitFor(() => window.first !== undefined);
    floor.push(await bare.evaluate(() => window.first));
    await bare.close();
  }
  await other.close();
  console.log(`page ready (controls shown) in ${engine}, from navigation start: ${summary(times, 'ms')}; ` +
    `an empty file's first script: ${summary(floor, 'ms')}`);
}
fs.rmSync(path.dirname(empty), { recursive: true });

const ready = [], classSet = [], pdf = [];
for (let i = 0; i < rounds; ++i) {
  const page = await fresh();
  ready.push(await page.evaluate(() => window.hissan.readyAt));
  classSet.push(await press(page, '3-3q-any', 30, 4, 5));
  const t0 = performance.now();
  await page.pdf({ preferCSSPageSize: true });
  pdf.push(performance.now() - t0);
  await page.close();
}
console.log(`page ready (controls shown) in chromium, once more beside its class sets: ${summary(ready, 'ms')}`);
console.log(`class set (30 sheets x 20, answers) laid out, from the press: ${summary(classSet, 'ms')}`);
console.log(`class set printed to PDF (Page.printToPDF): ${summary(pdf, 'ms')}`);

// The memory in a browser of its own, so that no earlier page counts.
await browser.close();
browser = await launch();
const before = browserRss();
const page = await fresh();
const idle = browserRss();
const hundred = await press(page, '*/*', 100, 10, 8);
const after = browserRss();
console.log(`100 sheets of 10 x 8 with answers: laid out in ${hundred.toFixed(0)} ms; browser memory ` +
  `${idle.toFixed(0)} MB with the page open, ${after.toFixed(0)} MB after the run (${before.toFixed(0)} MB before opening it)`);
await browser.close();
