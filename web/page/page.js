// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the page's controls to the engine and hands the set's PDF (to
// print and save) and its pages (to preview) to the browser. Every decision
// (the set, the layout, the drawing, the limits of the boxes, which preset a
// grid is, the PDF's name) is the engine's; this script only asks.
'use strict';
(async () => {
  // The engine compresses its PDFs' streams with pako, zlib's deflate.
  const engine = await createHissanModule({ deflate: (bytes, level) => pako.deflate(bytes, { level }) });
  const call = (name, ret, types, args) => engine.ccall(name, ret, types, args);
  const panel = JSON.parse(call('hissan_panel', 'string', [], []));
  const assets = window.hissanAssets;
  const $ = (id) => document.getElementById(id);
  const LONG_PRESS_MS = 500;

  // The pictures, once per document, as short blob: addresses that every
  // sheet's images share (the data itself would repeat in each page); made
  // at the first page, not before the panel shows.
  let pictureUrls = null;
  const withPictures = (svg) => {
    pictureUrls ??= Object.fromEntries(Object.entries(assets.pictures).map(([file, uri]) => {
      const [head, data] = uri.split(',');
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      return [file, URL.createObjectURL(new Blob([bytes], { type: head.slice(5, head.indexOf(';')) }))];
    }));
    return svg.replace(/asset:([^"]+)/g, (_, file) => pictureUrls[file] || '');
  };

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
  // What a finger touches grows about its middle to TOUCH_PX (as shown on
  // screen) where the panel is scaled up enough for that, no further than
  // the room between neighbours: nothing moves or changes colour.
  const TOUCH_PX = 44;
  const touchAreas = [];  // { el, rect, room: the distance to its neighbour }
  const rowPitch = (rects) => Math.min(...rects.slice(1).map((r, i) => Math.abs(r.top - rects[i].top)));
  const boxRoom = rowPitch(panel.boxes.map((b) => b.box));
  const tickRoom = rowPitch(panel.ticks.map((t) => t.place));
  const touchArea = (el, rect, room) => { touchAreas.push({ el, rect, room }); return el; };
  const boxes = {};
  for (const b of panel.boxes) {
    place(make('span', { className: 'label', textContent: b.caption }), b.label);
    const id = 'box-' + b.key;
    const left = Math.min(b.label.left, b.box.left);
    const area = { left, top: b.box.top, width: b.box.left + b.box.width - left, height: b.box.height };
    touchArea(place(make('label', { className: 'hit', htmlFor: id }), area), area, boxRoom);
    const input = make('input', { type: 'number', className: 'box', id, min: b.min, max: b.max, value: b.value, inputMode: 'numeric' });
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
    touchArea(place(label, t.place), t.place, tickRoom);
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

  // ---- the panel scaled to the viewport, the window's layout kept ----
  // Up to MAX_SCALE (about 880 px wide: a tablet's screen, not a wall), with
  // room for the margins and the code line under it; never below the
  // window's own size, where the page scrolls as before.
  const MAX_SCALE = 1.6;
  const MARGIN_PX = 8;
  const CODE_LINE_PX = 24;
  const stage = $('stage');
  const fitPanel = () => {
    const { width, height } = panel.window;
    const view = document.documentElement;
    const scale = Math.max(1, Math.min(MAX_SCALE, (view.clientWidth - 2 * MARGIN_PX) / width,
      (view.clientHeight - 2 * MARGIN_PX - CODE_LINE_PX) / height));
    root.style.transform = scale > 1 ? `scale(${scale})` : '';
    stage.style.width = width * scale + 'px';
    stage.style.height = height * scale + 'px';
    for (const { el, rect, room } of touchAreas) {
      const h = Math.max(rect.height, Math.min(TOUCH_PX / scale, room));
      el.style.top = rect.top + (rect.height - h) / 2 + 'px';
      el.style.height = h + 'px';
    }
  };
  fitPanel();
  addEventListener('resize', fitPanel);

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
    parts.push('codeline=' + ($('codeline').checked ? 1 : 0));
    return parts.join('&');
  };
  const showSettings = (fragment) => {
    const v = Object.fromEntries(fragment.split('&').map((p) => p.split('=')));
    for (const key of Object.keys(boxes)) boxes[key].value = v[key];
    for (const key of Object.keys(ticks)) ticks[key].checked = v[key] === '1';
    keyRadios.forEach((r) => { r.checked = r.value === v.key; });
    $('guesses').checked = v.guesses === '1';
    paperSelect.value = v.paper;
    $('codeline').checked = v.codeline === '1';
    gridChanged();
  };

  // ---- messages ----
  let messageTimer = 0;
  // A message with a link to follow stays until the next message.
  const tell = (text, link = null) => {
    const box = $('message');
    box.textContent = text;
    if (link) box.append(' ', link);
    box.hidden = !text;
    clearTimeout(messageTimer);
    if (text && !link) messageTimer = setTimeout(() => { box.hidden = true; }, 8000);
  };

  // ---- a set: made by the engine a step at a time, its PDF and the preview's pages ----
  // A step is one sheet, or one sheet's key pages; the steps of one task
  // last about STEP_BUDGET_MS, and between tasks the page paints its bar and
  // hears 中止, so that even 1000 sheets never hold it. A run that ends
  // within PROGRESS_DELAY_MS never flashes the bar.
  const STEP_BUDGET_MS = 25;
  const PROGRESS_DELAY_MS = 400;
  // The tests ask for the trace of the very run shown (window.hissanTraceRuns).
  const traced = window.hissanTraceRuns === true ? 1 : 0;
  let session = 0;
  let running = null;  // the run being made: { stop }
  // The set made last: its PDF, the name it is saved under and, once asked
  // for, its blob: address; null while a set is being made.
  let made = null;
  const setPageSize = (paper) => {
    $('page-size').textContent = `#pages .sheet { width: min(${paper.pageWidth / 600}in, 96vw); ` +
      `aspect-ratio: ${paper.pageWidth} / ${paper.pageHeight}; }`;
  };
  const openSession = (fragment) => {
    if (session) call('hissan_close', null, ['number'], [session]);
    session = call('hissan_open', 'number', ['string'], [fragment]);
  };
  // The preview's 印刷 and PDFで保存 wait for the set's PDF.
  const setMade = (set) => {
    if (made && made.url) URL.revokeObjectURL(made.url);
    made = set;
    $('preview-print').disabled = $('preview-save').disabled = !set;
  };
  // Another task at once: no timer, which a browser slows down in a tab
  // left in the background.
  const channel = new MessageChannel();
  const queued = [];
  channel.port1.onmessage = () => queued.shift()();
  const nextTask = (task) => { queued.push(task); channel.port2.postMessage(null); };
  const showProgress = () => {
    const at = JSON.parse(call('hissan_progress', 'string', ['number'], [session]));
    $('progress-bar').max = at.maximum;
    $('progress-bar').value = at.value;
    $('progress-text').textContent = at.text;
    $('progress').hidden = false;
  };

  // ---- the preview: every page of the set, but only those near the view in the document ----
  // A page waits as SVG text in a slot of its size; the slots within a
  // screen or two of the view hold their pages, so that a set of 1000
  // sheets scrolls as lightly as one of 10.
  const pagesBox = $('pages');
  let pageSvgs = [];
  const nearView = new IntersectionObserver((entries) => {
    for (const { target: slot, isIntersecting } of entries) {
      if (!isIntersecting) slot.textContent = '';
      else if (!slot.firstChild) slot.innerHTML = withPictures(pageSvgs[Number(slot.dataset.page)]);
    }
  }, { root: pagesBox, rootMargin: '150% 0px' });
  const addPage = (svg) => {
    const slot = make('div', { className: 'sheet' });
    slot.dataset.page = String(pageSvgs.length);
    pageSvgs.push(svg);
    pagesBox.appendChild(slot);
    nearView.observe(slot);
  };
  const clearPages = () => {
    nearView.disconnect();
    pageSvgs = [];
    pagesBox.textContent = '';
  };

  // Takes the begun run's steps: the PDF's bytes as they are written, the
  // pages into the preview as they come; resolves to true when the set is
  // whole, false when stopped or failed (what was made is dropped: nothing
  // has been printed yet).
  const takeSteps = () => new Promise((resolve) => {
    const showAt = performance.now() + PROGRESS_DELAY_MS;
    const done = () => call('hissan_done', 'number', ['number'], [session]) === 1;
    const pdf = [];
    const end = (whole) => {
      running = null;
      $('progress').hidden = true;
      if (whole) {
        setMade({ pdf: new Blob(pdf, { type: 'application/pdf' }), name: call('hissan_file_name', 'string', ['number'], [session]) });
      } else {
        clearPages();
      }
      resolve(whole);
    };
    const run = { stop: () => { call('hissan_stop', null, ['number'], [session]); tell('中止しました（何も印刷していません）。'); end(false); } };
    running = run;
    const task = () => {
      if (running !== run) return;
      const until = performance.now() + STEP_BUDGET_MS;
      do {
        const count = call('hissan_step', 'number', ['number'], [session]);
        if (count < 0) { tell(call('hissan_failure', 'string', ['number'], [session])); end(false); return; }
        const size = call('hissan_pdf_size', 'number', ['number'], [session]);
        const at = call('hissan_pdf', 'number', ['number'], [session]);
        if (size > 0) pdf.push(engine.HEAPU8.slice(at, at + size));
        for (let i = 0; i < count; ++i) addPage(call('hissan_page', 'string', ['number', 'number'], [session, i]));
      } while (!done() && performance.now() < until);
      if (done()) { end(true); return; }
      if (performance.now() >= showAt) showProgress();
      nextTask(task);
    };
    nextTask(task);
  });
  const stopRun = () => running && running.stop();
  $('stop').addEventListener('click', stopRun);

  // Makes the set the fragment asks for: its PDF, and its pages in the
  // preview when `preview`; true when the set is whole. A typed code that is
  // no code leaves the controls as they were.
  const makeSet = async (fragment, preview, { typed = false } = {}) => {
    openSession(fragment);
    const steps = call('hissan_begin', 'number', ['number', 'number', 'number'], [session, preview ? 1 : 0, traced]);
    tell(call('hissan_problems', 'string', ['number'], [session]).trim());
    // The settings as read, with the seed drawn for the set: the address names it from now on.
    const written = call('hissan_fragment', 'string', ['number'], [session]);
    if (steps < 0 && typed) return false;
    showSettings(written);
    if (steps < 0) return false;
    setMade(null);
    clearPages();
    history.replaceState(null, '', '#' + written);
    // The set's code, for the teacher to note: it makes the set again.
    const code = call('hissan_code', 'string', ['number'], [session]);
    $('code').value = code;
    $('preview-code').value = code ? '番号 ' + code : '';
    $('code-shown').hidden = !code;
    setPageSize(panel.papers.find((p) => p.name === new URLSearchParams(written).get('paper')));
    $('preview-title').textContent = call('hissan_title', 'string', ['number'], [session]);
    $('preview').hidden = !preview;
    return takeSteps();
  };

  // ---- the set's PDF: printed by the browser, or saved ----
  // No sheet is printed from the page itself: every engine prints the PDF,
  // the desktop's very pages. Where the engine's PDF viewer can print from a
  // hidden frame, it does, and its print dialog opens over the page. Where
  // it cannot, the PDF opens in the viewer in a tab of its own, whose print
  // (and, on an iPad, share) button reaches every printer: in WebKit
  // (Safari), whose frame never says when its PDF is ready, and in Chromium
  // for a page opened from a file, whose frames it keeps apart from the
  // page. Without a PDF viewer, the PDF is saved to be printed from
  // whatever opens it.
  const pdfUrl = () => (made.url ||= URL.createObjectURL(made.pdf));
  const inWebKit = navigator.vendor === 'Apple Computer, Inc.';
  const openPdf = () => {
    if (window.open(pdfUrl(), '_blank')) {
      tell('PDFを新しいタブで開きました。そのタブの印刷ボタン（iPad では共有ボタンの「プリント」）で印刷してください。');
      return;
    }
    // The tab was refused (the press was too long ago for the browser):
    // a link the teacher taps opens it.
    const link = make('a', { href: pdfUrl(), target: '_blank', textContent: 'PDFを開く' });
    link.addEventListener('click', () => tell(''));
    tell('PDFができました。「PDFを開く」を押して、開いたPDFから印刷してください。', link);
  };
  const printPdf = () => {
    if (!made) return;
    window.hissan.printed++;
    for (const old of document.querySelectorAll('iframe.print')) old.remove();
    if (navigator.pdfViewerEnabled === false) {
      savePdf();
      tell('このブラウザーはPDFを表示できないので、PDFを保存しました。保存したPDFを開いて印刷してください。');
    } else if (inWebKit) {
      openPdf();
    } else {
      const frame = make('iframe', { className: 'print', title: '印刷するPDF', tabIndex: -1 });
      frame.setAttribute('aria-hidden', 'true');
      frame.addEventListener('load', () => {
        try {
          frame.contentWindow.print();
        } catch {
          frame.remove();
          openPdf();
        }
      }, { once: true });
      frame.src = pdfUrl();
      document.body.appendChild(frame);
    }
  };
  // Saved under the category and the set's code, for pupils' tablets, a
  // class's shared folder or another printer.
  function savePdf() {
    if (!made) return;
    window.hissan.saved++;
    const link = make('a', { href: pdfUrl(), download: made.name });
    document.body.appendChild(link);
    link.click();
    link.remove();
  }

  // One set at a time, as in the window: a press during a run is ignored.
  // `then` is what the press does: 'print', 'save' or 'preview'.
  const press = async (category, then) => {
    closeMenu();
    if (running) return;
    if (!(await makeSet(controlsFragment(category), then === 'preview'))) return;
    if (then === 'print') printPdf();
    else if (then === 'save') savePdf();
  };
  $('preview-print').addEventListener('click', printPdf);
  $('preview-save').addEventListener('click', savePdf);
  $('code-form').addEventListener('submit', (e) => {
    e.preventDefault();
    if (running) return;
    $('settings').hidden = true;
    makeSet('code=' + encodeURIComponent($('code-input').value.trim()), true, { typed: true });
  });
  $('preview-close').addEventListener('click', () => { stopRun(); $('preview').hidden = true; });
  // The browser's own print key over the preview prints the set's PDF too.
  document.addEventListener('keydown', (e) => {
    if ((e.ctrlKey || e.metaKey) && e.key === 'p' && made && !$('preview').hidden) {
      e.preventDefault();
      printPdf();
    }
  });

  // ---- the buttons: a press prints; the menu (right click, long press) ----
  const menu = $('menu');
  function closeMenu() { menu.hidden = true; menu.textContent = ''; }
  // entries: { text, action, checked (a choice's) }, null between groups;
  // face: a class for the rows' face.
  const showMenu = (entries, x, y, byFinger, face = '') => {
    menu.textContent = '';
    menu.className = [byFinger ? 'touch' : '', face].join(' ').trim();
    for (const entry of entries) {
      if (!entry) { menu.appendChild(make('hr')); continue; }
      const choice = entry.checked !== undefined;
      const el = make('button', { type: 'button', textContent: entry.text, role: choice ? 'menuitemradio' : 'menuitem' });
      if (choice) el.setAttribute('aria-checked', String(entry.checked));
      el.addEventListener('click', entry.action);
      menu.appendChild(el);
    }
    menu.style.left = Math.min(x, innerWidth - 260) + 'px';
    menu.style.top = y + 'px';
    menu.hidden = false;
    // Kept on screen: opened upwards where it would run off the bottom.
    const height = menu.getBoundingClientRect().height;
    if (y + height > innerHeight) menu.style.top = Math.max(0, innerHeight - height) + 'px';
    (menu.querySelector('[aria-checked=true]') || menu.querySelector('button')).focus();
  };
  const openMenu = (b, x, y, byFinger = false) => showMenu([
    { text: 'プレビュー', action: () => press(b.id, 'preview') },
    { text: 'PDFで保存', action: () => press(b.id, 'save') },
    ...(b.variants.length ? [null] : []),
    ...b.variants.map((v) => ({ text: v.caption, action: () => press(v.id, 'print') })),
  ], x, y, byFinger);
  // A finger picks a preset from a menu of rows its size: the list's own
  // rows are a mouse's size, as in the window.
  let presetPointer = '';
  presets.addEventListener('pointerdown', (e) => { presetPointer = e.pointerType; });
  presets.addEventListener('click', (e) => {
    const byFinger = presetPointer === 'touch' || presetPointer === 'pen';
    presetPointer = '';
    if (!byFinger) return;
    e.preventDefault();
    const captions = [...panel.presets.items.map((p) => p.caption), panel.presets.other];
    showMenu(captions.map((caption, k) => ({
      text: caption.trim(),
      checked: presetRadios[k].checked,
      action: () => { closeMenu(); presetRadios[k].click(); },
    })), e.clientX, e.clientY, true, 'presets');
  });
  document.addEventListener('pointerdown', (e) => { if (!menu.contains(e.target)) closeMenu(); });
  document.addEventListener('keydown', (e) => { if (e.key === 'Escape') { closeMenu(); stopRun(); } });
  for (const { button, el } of categoryButtons) {
    let timer = 0;
    let longPressed = false;
    el.addEventListener('click', (e) => {
      if (longPressed) { longPressed = false; e.preventDefault(); return; }
      press(button.id, 'print');
    });
    // Chromium follows a finger's long press with a contextmenu of its own: its menu has the finger's rows too.
    el.addEventListener('contextmenu', (e) => {
      e.preventDefault();
      openMenu(button, e.clientX, e.clientY, longPressed || e.pointerType === 'touch' || e.pointerType === 'pen');
    });
    el.addEventListener('pointerdown', (e) => {
      // A long press that no click followed (a browser may end a held
      // finger without one) must not swallow the next press, by any pointer.
      longPressed = false;
      if (e.pointerType === 'mouse') return;
      timer = setTimeout(() => { longPressed = true; openMenu(button, e.clientX, e.clientY, true); }, LONG_PRESS_MS);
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
    if (fragment) await makeSet(fragment, true);
  };
  // An address typed into the bar while the page is open (#code=…) shows its set too.
  // (window.hissan.shown, for the tests: settled when its set is shown.)
  window.addEventListener('hashchange', () => { if (!running) window.hissan.shown = fromAddress(); });

  window.hissan = {
    // The shown set's drawing calls, as the desktop's trace writes them.
    // (When the page traces its runs, the record of the run shown.)
    trace: () => (session ? call('hissan_trace', 'string', ['number', 'number'], [session, traced]) : ''),
    fragment: () => (session ? call('hissan_fragment', 'string', ['number'], [session]) : ''),
    pageCount: () => pageSvgs.length,
    // The PDF of the set shown, as printed and saved: a Uint8Array.
    pdf: async () => (made ? new Uint8Array(await made.pdf.arrayBuffer()) : null),
    // How often a PDF was handed to the browser to print, and to save.
    printed: 0,
    saved: 0,
    shown: null,
  };
  // When the controls were shown, for the benchmarks.
  window.hissan.readyAt = performance.now();
  window.hissan.shown = fromAddress();
  await window.hissan.shown;
  await document.fonts.ready;
  document.documentElement.dataset.ready = '1';
})();
