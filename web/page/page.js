// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the page's controls to the engine and hands its pages to the
// browser. Every decision (the set, the layout, the drawing, the limits of
// the boxes, which preset a grid is) is the engine's; this script only asks.
'use strict';
(async () => {
  const engine = await createHissanModule();
  const call = (name, ret, types, args) => engine.ccall(name, ret, types, args);
  const panel = JSON.parse(call('hissan_panel', 'string', [], []));
  const assets = window.hissanAssets;
  const $ = (id) => document.getElementById(id);
  const LONG_PRESS_MS = 500;
  const PAGES_PER_FRAME = 4;

  // The pictures, once per document, as short blob: addresses that every
  // sheet's images share (the data itself would repeat in each page).
  const pictureUrls = Object.fromEntries(Object.entries(assets.pictures).map(([file, uri]) => {
    const [head, data] = uri.split(',');
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    return [file, URL.createObjectURL(new Blob([bytes], { type: head.slice(5, head.indexOf(';')) }))];
  }));
  const withPictures = (svg) => svg.replace(/asset:([^"]+)/g, (_, file) => pictureUrls[file] || '');

  // ---- the panel, placed as the window places its controls ----
  document.title = panel.title;
  const root = $('panel');
  root.style.width = panel.window.width + 'px';
  root.style.height = panel.window.height + 'px';
  root.style.background = panel.colours.window;
  const place = (el, p) => {
    el.style.left = p.left + 'px'; el.style.top = p.top + 'px';
    el.style.width = p.width + 'px'; el.style.height = p.height + 'px';
    root.appendChild(el);
    return el;
  };
  const make = (tag, props) => Object.assign(document.createElement(tag), props);

  for (const h of panel.headers) {
    place(make('button', { type: 'button', className: 'header', textContent: h.caption, tabIndex: -1 }), h.place);
  }
  const categoryButtons = [];
  for (const b of panel.buttons) {
    const el = make('button', { type: 'button', className: 'category', title: b.tooltip });
    el.dataset.category = b.id;
    el.setAttribute('aria-label', b.caption || b.description);
    if (b.face === 'glyph') {
      el.appendChild(make('img', { src: assets.glyphs[b.glyph] || '', alt: b.description, draggable: false }));
    } else {
      el.classList.add('caption');
      el.textContent = b.caption;
      el.style.color = panel.colours[b.face];
    }
    el.title = b.tooltip + '\n右クリック・長押しでメニュー: プレビュー' + (b.variants.length ? '、仮商の修正の練習' : '');
    place(el, b.place);
    categoryButtons.push({ button: b, el });
  }
  const boxes = {};
  for (const b of panel.boxes) {
    place(make('span', { className: 'label', textContent: b.caption }), b.label);
    const input = make('input', { type: 'number', className: 'box', min: b.min, max: b.max, value: b.value });
    input.setAttribute('aria-label', b.caption);
    input.dataset.key = b.key;
    boxes[b.key] = place(input, b.box);
  }
  const ticks = {};
  for (const t of panel.ticks) {
    const label = make('label', { className: 'tick', title: t.tooltip });
    const box = make('input', { type: 'checkbox', checked: t.checked });
    box.dataset.key = t.key;
    label.append(box, t.caption);
    place(label, t.place);
    ticks[t.key] = box;
  }
  const presets = place(make('fieldset', { className: 'presets' }), panel.presets.place);
  presets.appendChild(make('legend', { textContent: panel.presets.title }));
  const presetRadios = [...panel.presets.items.map((p) => p.caption), panel.presets.other].map((caption, k) => {
    const label = make('label');
    const radio = make('input', { type: 'radio', name: 'preset', value: String(k) });
    label.append(radio, caption);
    presets.appendChild(label);
    return radio;
  });
  const settingsButton = place(make('button', { type: 'button', id: 'open-settings', textContent: '設定' }), panel.settings);
  settingsButton.style.color = 'black';
  place(make('div', { className: 'footer', textContent: panel.title }), panel.footer);

  // ---- the boxes and the presets in step, by the window's rules ----
  const selectPreset = (k) => { presetRadios[k].checked = true; };
  selectPreset(panel.presets.selected);
  const gridChanged = () => {
    selectPreset(call('hissan_grid_typed', 'number', ['number', 'number'],
      [Number(boxes.rows.value) || 0, Number(boxes.columns.value) || 0]));
  };
  boxes.rows.addEventListener('input', gridChanged);
  boxes.columns.addEventListener('input', gridChanged);
  for (const input of Object.values(boxes)) {
    input.addEventListener('change', () => {
      const v = call('hissan_clamp', 'number', ['string', 'number'], [input.dataset.key, Number.parseInt(input.value, 10) || 0]);
      if (String(v) !== input.value) { input.value = v; if (input.dataset.key !== 'sheets') gridChanged(); }
    });
  }
  presetRadios.forEach((radio, k) => radio.addEventListener('change', () => {
    const grid = JSON.parse(call('hissan_preset_chosen', 'string', ['number', 'number', 'number'],
      [Number(boxes.rows.value) || 0, Number(boxes.columns.value) || 0, k]));
    boxes.rows.value = grid.rows;
    boxes.columns.value = grid.columns;
    selectPreset(grid.preset);
  }));

  // ---- settings: the key and the paper ----
  const paperSelect = $('paper');
  for (const p of panel.papers) paperSelect.appendChild(make('option', { value: p.name, textContent: p.name }));
  settingsButton.addEventListener('click', () => { $('settings').hidden = false; });
  $('settings-close').addEventListener('click', () => { $('settings').hidden = true; });
  const keyRadios = [...document.querySelectorAll('input[name=key]')];

  // ---- the address: what the controls say, and back ----
  const controlsFragment = (category) => {
    const parts = ['category=' + encodeURIComponent(category)];
    for (const [key, input] of Object.entries(boxes)) parts.push(key + '=' + encodeURIComponent(input.value));
    for (const [key, box] of Object.entries(ticks)) parts.push(key + '=' + (box.checked ? 1 : 0));
    const key = keyRadios.find((r) => r.checked).value;
    parts.push('key=' + key);
    if (key === '1' && $('guesses').checked) parts.push('guesses=1');
    parts.push('paper=' + paperSelect.value);
    return parts.join('&');
  };
  const showSettings = (fragment) => {
    const v = Object.fromEntries(fragment.split('&').map((p) => p.split('=')));
    for (const key of Object.keys(boxes)) boxes[key].value = v[key];
    for (const key of Object.keys(ticks)) ticks[key].checked = v[key] === '1';
    keyRadios.forEach((r) => { r.checked = r.value === v.key; });
    $('guesses').checked = v.guesses === '1';
    paperSelect.value = v.paper;
    gridChanged();
  };

  // ---- messages ----
  let messageTimer = 0;
  const tell = (text) => {
    const box = $('message');
    box.textContent = text;
    box.hidden = !text;
    clearTimeout(messageTimer);
    if (text) messageTimer = setTimeout(() => { box.hidden = true; }, 8000);
  };

  // ---- a set: made by the engine, handed to the browser page by page ----
  let session = 0;
  let running = null;
  const setPageSize = (paper) => {
    const m = panel.marginInch;
    $('page-size').textContent = `@page { size: ${paper.widthMm}mm ${paper.heightMm}mm; margin: ${m}in; }` +
      `#pages svg.page { width: ${paper.pageWidth / 600}in; }` +
      `@media screen { #pages svg.page { width: min(${paper.pageWidth / 600}in, 96vw); } }`;
  };
  const openSession = (fragment) => {
    if (session) call('hissan_close', null, ['number'], [session]);
    session = call('hissan_open', 'number', ['string'], [fragment]);
    return call('hissan_problems', 'string', ['number'], [session]).trim();
  };
  // The set is made by a second instance of the engine in a worker, so that
  // a long run never holds the page: the bar follows it sheet by sheet and
  // 中止 ends the worker at once. Where no worker can start, the page makes
  // the set itself.
  const workerMain = () => {
    self.onmessage = async (e) => {
      const engine = await createHissanModule({ onSheet: (sheet, sheets) => postMessage({ sheet, sheets }) });
      const call = (name, ret, types, args) => engine.ccall(name, ret, types, args);
      const session = call('hissan_open', 'number', ['string'], [e.data]);
      const count = call('hissan_make', 'number', ['number'], [session]);
      const pages = [];
      for (let i = 0; i < count; ++i) pages.push(call('hissan_page', 'string', ['number', 'number'], [session, i]));
      // The run's title, as the first document is titled without its number.
      const title = count > 0 ? call('hissan_page_title', 'string', ['number', 'number'], [session, 0]) : '';
      postMessage({ pages, title });
    };
  };
  const workerUrl = URL.createObjectURL(new Blob(
    [$('engine').textContent, `\n(${workerMain})();`], { type: 'text/javascript' }));
  const showProgress = (done, total, what) => {
    $('progress').hidden = false;
    $('progress-bar').max = total;
    $('progress-bar').value = done;
    $('progress-text').textContent = `${what} ${done} / ${total}`;
  };
  // Resolves to the pages' SVG, or null when stopped.
  const makePages = (fragment) => new Promise((resolve) => {
    let worker;
    try {
      worker = new Worker(workerUrl);
    } catch {
      const count = call('hissan_make', 'number', ['number'], [session]);
      const pages = [];
      for (let i = 0; i < count; ++i) pages.push(call('hissan_page', 'string', ['number', 'number'], [session, i]));
      resolve({ pages, title: count > 0 ? call('hissan_page_title', 'string', ['number', 'number'], [session, 0]) : '' });
      return;
    }
    showProgress(0, 1, '枚');
    running = { stop: () => { worker.terminate(); running = null; $('progress').hidden = true; resolve(null); } };
    worker.onmessage = (e) => {
      if (e.data.pages) { worker.terminate(); resolve(e.data); return; }
      showProgress(e.data.sheet, e.data.sheets, '枚');
    };
    worker.onerror = () => { worker.terminate(); running = null; $('progress').hidden = true; resolve(null); };
    worker.postMessage(fragment);
  });
  // Hands the pages to the browser a few at a time; true when all are in.
  const showPages = (svgs) => new Promise((resolve) => {
    const pages = $('pages');
    pages.textContent = '';
    let next = 0;
    running = { stop: () => { running = null; $('progress').hidden = true; pages.textContent = ''; resolve(false); } };
    const step = () => {
      if (!running) return;
      const end = Math.min(svgs.length, next + PAGES_PER_FRAME);
      pages.insertAdjacentHTML('beforeend', svgs.slice(next, end).map(withPictures).join(''));
      next = end;
      showProgress(next, svgs.length, 'ページ');
      if (next < svgs.length) { requestAnimationFrame(step); return; }
      running = null;
      $('progress').hidden = true;
      resolve(true);
    };
    step();
  });
  $('stop').addEventListener('click', () => running && running.stop());

  // Makes the set the fragment asks for; true when its pages are shown.
  const makeSet = async (fragment) => {
    const problems = openSession(fragment);
    tell(problems);
    const asked = call('hissan_fragment', 'string', ['number'], [session]);
    if (!asked.startsWith('category=')) return false;
    const paperName = new URLSearchParams(asked).get('paper');
    call('hissan_draw_seed', null, ['number'], [session]);
    const written = call('hissan_fragment', 'string', ['number'], [session]);
    history.replaceState(null, '', '#' + written);
    showSettings(written);
    setPageSize(panel.papers.find((p) => p.name === paperName));
    $('pages').textContent = '';
    const made = await makePages(written);
    if (!made) return false;
    $('preview-title').textContent = made.title;
    return showPages(made.pages);
  };
  const press = async (category, preview) => {
    closeMenu();
    $('preview').hidden = !preview;
    if (!(await makeSet(controlsFragment(category)))) return;
    if (!preview) window.print();
  };
  $('preview-print').addEventListener('click', () => window.print());
  $('preview-close').addEventListener('click', () => { $('preview').hidden = true; });

  // ---- the buttons: a press prints; the menu (right click, long press) ----
  const menu = $('menu');
  function closeMenu() { menu.hidden = true; menu.textContent = ''; }
  const openMenu = (b, x, y) => {
    menu.textContent = '';
    const item = (text, action) => {
      const el = make('button', { type: 'button', textContent: text, role: 'menuitem' });
      el.addEventListener('click', action);
      menu.appendChild(el);
    };
    item('プレビュー', () => press(b.id, true));
    if (b.variants.length) menu.appendChild(make('hr'));
    for (const v of b.variants) item(v.caption, () => press(v.id, false));
    menu.style.left = Math.min(x, innerWidth - 260) + 'px';
    menu.style.top = y + 'px';
    menu.hidden = false;
    // Kept on screen: opened upwards where it would run off the bottom.
    const height = menu.getBoundingClientRect().height;
    if (y + height > innerHeight) menu.style.top = Math.max(0, innerHeight - height) + 'px';
    menu.querySelector('button').focus();
  };
  document.addEventListener('pointerdown', (e) => { if (!menu.contains(e.target)) closeMenu(); });
  document.addEventListener('keydown', (e) => { if (e.key === 'Escape') closeMenu(); });
  for (const { button, el } of categoryButtons) {
    let timer = 0;
    let longPressed = false;
    el.addEventListener('click', (e) => {
      if (longPressed) { longPressed = false; e.preventDefault(); return; }
      press(button.id, false);
    });
    el.addEventListener('contextmenu', (e) => { e.preventDefault(); openMenu(button, e.clientX, e.clientY); });
    el.addEventListener('pointerdown', (e) => {
      if (e.pointerType === 'mouse') return;
      longPressed = false;
      timer = setTimeout(() => { longPressed = true; openMenu(button, e.clientX, e.clientY); }, LONG_PRESS_MS);
    });
    for (const end of ['pointerup', 'pointercancel', 'pointerleave']) el.addEventListener(end, () => clearTimeout(timer));
    el.addEventListener('keydown', (e) => {
      if (e.key === 'ContextMenu' || (e.shiftKey && e.key === 'F10')) {
        e.preventDefault();
        const r = el.getBoundingClientRect();
        openMenu(button, r.left, r.bottom);
      }
    });
  }

  // ---- an address that names a set shows it, without printing ----
  const fromAddress = async () => {
    const fragment = location.hash.replace(/^#/, '');
    if (!fragment) return;
    const problems = openSession(fragment);
    tell(problems);
    const written = call('hissan_fragment', 'string', ['number'], [session]);
    showSettings(written);
    if (written.startsWith('category=')) {
      $('preview').hidden = false;
      await makeSet(written);
      tell(problems);
    }
  };

  window.hissan = {
    // The shown set's drawing calls, as the desktop's trace writes them.
    trace: () => (session ? call('hissan_trace', 'string', ['number'], [session]) : ''),
    fragment: () => (session ? call('hissan_fragment', 'string', ['number'], [session]) : ''),
    pageCount: () => $('pages').childElementCount,
    shown: null,
  };
  // When the controls were shown, for the benchmarks.
  window.hissan.readyAt = performance.now();
  window.hissan.shown = fromAddress();
  await window.hissan.shown;
  await document.fonts.ready;
  document.documentElement.dataset.ready = '1';
})();
