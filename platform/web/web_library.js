// The page's side of the web host: the canvas, the keyboard and mouse
// handlers, the waits that give the page back to the browser, Web Audio and
// drive C: in the browser's IndexedDB. The C++ side calls the zv_ functions;
// the page (web/) uses Module.zelvoriaHost.
mergeInto(LibraryManager.library, {
  $ZvHost__deps: ['$FS', '$PATH', '$IDBFS'],
  $ZvHost: {
    canvas: null,      // what the user sees, sized in device pixels
    picture: null,     // 640 x 350, exactly what the machine presented
    enlarged: null,    // whole-factor enlargement, scaled the rest smoothly
    image: null,
    open: false,
    stop: false,
    wake: null,        // ends the current wait early
    audio: null,
    speaker: null,
    audioReady: false,
    muted: false,      // nothing is handed to Web Audio
    silentSince: 0,
    driveDirty: false,
    changedPaths: {},  // by path: changed since the last store began
    storing: null,     // the changed paths of the store that runs
    syncTimer: null,
    syncing: null,
    layoutBuffer: 0,
    keyText: 0,        // room for a key event's code and key texts
    pointer: null,     // the pointer's hot spot and box on the picture, when shown
    clipboard: null,   // the page's text clipboard as far as the page saw it, or null
    heldPaste: null,   // a Shift+Ins held back until the browser's paste event had its turn

    setUp: function() {
      if (ZvHost.canvas) return;
      var canvas = document.getElementById('screen');
      ZvHost.canvas = canvas;
      ZvHost.picture = document.createElement('canvas');
      ZvHost.picture.width = 640;
      ZvHost.picture.height = 350;
      // Written whole at every present and read back only by tests.
      ZvHost.image = ZvHost.picture.getContext('2d', { willReadFrequently: true })
                       .createImageData(640, 350);
      ZvHost.enlarged = document.createElement('canvas');
      ZvHost.layoutBuffer = _malloc(6 * 4);
      ZvHost.keyText = _malloc(2 * 64);
      new ResizeObserver(ZvHost.resize).observe(canvas);
      window.addEventListener('keydown', ZvHost.keyDown, true);
      window.addEventListener('keyup', ZvHost.keyUp, true);
      window.addEventListener('blur', ZvHost.focusLost);
      document.addEventListener('paste', ZvHost.paste);
      canvas.addEventListener('mousemove', ZvHost.mouse);
      canvas.addEventListener('mousedown', ZvHost.mouse);
      window.addEventListener('mouseup', ZvHost.mouse);
      canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      window.addEventListener('pagehide', function() { ZvHost.syncDrive(); });
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') ZvHost.syncDrive();
      });
      ZvHost.resize();
    },

    // Canvas size in device pixels follows its size on the page.
    resize: function() {
      var canvas = ZvHost.canvas;
      var ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
      var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
      }
      ZvHost.redraw();
    },

    // Whole factors with nearest-neighbour sampling first, then linear
    // filtering the rest of the way: sharp at every size.
    redraw: function() {
      var canvas = ZvHost.canvas;
      _zelvoria_picture_layout(canvas.width, canvas.height, ZvHost.layoutBuffer);
      var at = ZvHost.layoutBuffer >> 2;
      var x = HEAP32[at], y = HEAP32[at + 1], w = HEAP32[at + 2], h = HEAP32[at + 3];
      var ew = HEAP32[at + 4] * 640, eh = HEAP32[at + 5] * 350;
      var enlarged = ZvHost.enlarged;
      if (enlarged.width !== ew || enlarged.height !== eh) {
        enlarged.width = ew;
        enlarged.height = eh;
      }
      var step = enlarged.getContext('2d');
      step.imageSmoothingEnabled = false;
      step.drawImage(ZvHost.picture, 0, 0, ew, eh);
      var out = canvas.getContext('2d');
      out.fillStyle = '#000';
      out.fillRect(0, 0, canvas.width, canvas.height);
      out.imageSmoothingEnabled = true;
      // Linear, as the window host scales: a wider filter rings at edges.
      out.imageSmoothingQuality = 'low';
      out.drawImage(enlarged, x, y, w, h);
    },

    modifiers: function(e) {
      return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
             (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0);
    },

    isModifierCode: function(code) {
      return /^(Shift|Control|Alt)(Left|Right)$/.test(code);
    },

    keyDown: function(e) {
      ZvHost.startAudio();
      if (e.code === 'Enter' && e.altKey) {
        e.preventDefault();
        ZvHost.toggleFullscreen();
        // The program hears of a press, so the Alt held is no lone Alt.
        if (ZvHost.open) _zelvoria_key_kept();
        return;
      }
      if (!ZvHost.open) return;
      if (e.repeat && ZvHost.isModifierCode(e.code)) {
        e.preventDefault();  // a held modifier changes nothing
        return;
      }
      // Called straight, not through ccall: while the program is suspended
      // ccall would take this call for one that suspended and tie the
      // program's completion to it.
      if (e.code === 'Insert' && e.shiftKey && !e.ctrlKey && !e.altKey) {
        // The browser's own paste (and its paste event with the text) follows
        // this keydown in the same task when it has one: the key goes to the
        // program in the next task, so that it pastes what the page was given.
        ZvHost.releasePaste();
        ZvHost.heldPaste = { code: e.code, key: e.key, modifiers: ZvHost.modifiers(e) };
        var channel = new MessageChannel();
        channel.port1.onmessage = ZvHost.releasePaste;
        channel.port2.postMessage(0);
        return;
      }
      if (ZvHost.sendKey(e.code, e.key, ZvHost.modifiers(e))) {
        e.preventDefault();
        e.stopPropagation();
      }
    },

    // Shift, Ctrl and Alt going up reach the program; keeping the browser's
    // action off the Alt keyup keeps a lone Alt from opening the browser's
    // own menu bar (Firefox shows it at the release).
    keyUp: function(e) {
      if (!ZvHost.open || !ZvHost.isModifierCode(e.code)) return;
      var code = ZvHost.keyText, key = ZvHost.keyText + 64;
      stringToUTF8(e.code, code, 64);
      stringToUTF8(e.key || '', key, 64);
      if (_zelvoria_key_up(code, key, ZvHost.modifiers(e))) {
        e.preventDefault();
        e.stopPropagation();
        ZvHost.wakeUp();
      }
    },

    // Alt+Tab and the like: keys held now go up elsewhere, unseen.
    focusLost: function() {
      if (!ZvHost.open) return;
      _zelvoria_focus_lost();
      ZvHost.wakeUp();
    },

    sendKey: function(codeText, keyText, modifiers) {
      var code = ZvHost.keyText, key = ZvHost.keyText + 64;
      stringToUTF8(codeText || '', code, 64);
      stringToUTF8(keyText || '', key, 64);
      var taken = _zelvoria_key_down(code, key, modifiers);
      if (taken) ZvHost.wakeUp();
      return taken;
    },

    releasePaste: function() {
      var held = ZvHost.heldPaste;
      ZvHost.heldPaste = null;
      if (held && ZvHost.open) ZvHost.sendKey(held.code, held.key, held.modifiers);
    },

    // Text pasted into the page (the browser's paste, its menu, Shift+Ins
    // where the browser pastes) becomes the host's clipboard text, which
    // the machine's clipboard gives out when nothing was copied since.
    paste: function(e) {
      var text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
      if (!ZvHost.open || !text) return;
      e.preventDefault();
      ZvHost.clipboard = text;
      ZvHost.releasePaste();
    },

    mouse: function(e) {
      if (e.type === 'mousedown') ZvHost.startAudio();
      if (!ZvHost.open) return;
      var canvas = ZvHost.canvas;
      var box = canvas.getBoundingClientRect();
      var x = (e.clientX - box.left) * canvas.width / Math.max(box.width, 1);
      var y = (e.clientY - box.top) * canvas.height / Math.max(box.height, 1);
      if (e.type === 'mousemove') {
        _zelvoria_pointer_move(x, y, canvas.width, canvas.height);
      } else {
        var button = [1, 4, 2][e.button] || 0;
        if (!button) return;
        if (e.type === 'mousedown') e.preventDefault();
        _zelvoria_pointer_button(x, y, canvas.width, canvas.height, button,
                                 e.type === 'mousedown' ? 1 : 0);
      }
      ZvHost.wakeUp();
    },

    wakeUp: function() {
      var wake = ZvHost.wake;
      ZvHost.wake = null;
      if (wake) wake();
    },

    toggleFullscreen: function() {
      var box = ZvHost.canvas.parentElement || ZvHost.canvas;
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (box.requestFullscreen) {
        box.requestFullscreen().catch(function() {});
      }
    },

    // Browsers let a page make sound only after the user did something.
    startAudio: function() {
      if (ZvHost.audio || typeof AudioContext === 'undefined') return;
      var context = new AudioContext({ sampleRate: 48000, latencyHint: 'interactive' });
      ZvHost.audio = context;
      var worklet =
        "class Speaker extends AudioWorkletProcessor {" +
        "  constructor() { super(); this.queue = []; this.queued = 0; this.offset = 0;" +
        "    this.port.onmessage = (e) => { this.queue.push(e.data.samples); this.queued += e.data.samples.length;" +
        "      while (this.queued - this.offset > e.data.most && this.queue.length > 1) {" +
        "        this.queued -= this.queue[0].length; this.queue.shift(); } }; }" +
        "  process(inputs, outputs) { const out = outputs[0][0]; let i = 0;" +
        "    while (i < out.length && this.queue.length) { const head = this.queue[0];" +
        "      const n = Math.min(out.length - i, head.length - this.offset);" +
        "      out.set(head.subarray(this.offset, this.offset + n), i); i += n; this.offset += n;" +
        "      if (this.offset === head.length) { this.queued -= head.length; this.queue.shift(); this.offset = 0; } }" +
        "    out.fill(0, i); return true; } }" +
        "registerProcessor('zelvoria-speaker', Speaker);";
      var url = URL.createObjectURL(new Blob([worklet], { type: 'application/javascript' }));
      context.audioWorklet.addModule(url).then(function() {
        ZvHost.speaker = new AudioWorkletNode(context, 'zelvoria-speaker');
        ZvHost.speaker.connect(context.destination);
        ZvHost.audioReady = true;
        Module['zelvoriaHost'].audioLatency = context.baseLatency + (context.outputLatency || 0);
      }).catch(function(error) { err('no sound: ' + error); });
      context.resume();
    },

    // A silent, suspended context costs nothing while a program waits.
    pushAudio: function(ptr, count, sounding) {
      var context = ZvHost.audio;
      if (ZvHost.muted) {
        if (context.state === 'running') context.suspend();
        return;
      }
      var now = performance.now();
      if (sounding) {
        ZvHost.silentSince = 0;
        if (context.state === 'suspended') context.resume();
      } else if (!ZvHost.silentSince) {
        ZvHost.silentSince = now;
      } else if (now - ZvHost.silentSince > 2000 && context.state === 'running') {
        context.suspend();
        return;
      }
      if (context.state !== 'running' && !sounding) return;
      var samples = new Float32Array(count);
      var at = ptr >> 1;
      var loudest = 0;
      for (var i = 0; i < count; ++i) {
        var sample = HEAP16[at + i];
        samples[i] = sample / 32768;
        if (sample > loudest) loudest = sample;
        else if (-sample > loudest) loudest = -sample;
      }
      var host = Module['zelvoriaHost'];
      if (sounding) ++host.soundingPushed;
      if (loudest > host.loudestPushed) host.loudestPushed = loudest;
      // More than three leads queued: the sound fell behind, drop the oldest.
      ZvHost.speaker.port.postMessage({ samples: samples, most: 3 * 960 }, [samples.buffer]);
    },

    // Marks the drive changed, and notes the paths, whenever a file or
    // folder under `folder` is written, truncated, renamed, made or removed
    // (the file system's own change hooks exist only in its debug build).
    watchDrive: function(folder) {
      var inside = function(path) {
        if (typeof path !== 'string') return [];
        var full = PATH.normalize(path.charAt(0) === '/' ? path : FS.cwd() + '/' + path);
        return full === folder || full.indexOf(folder + '/') === 0 ? [full] : [];
      };
      var watch = function(name, changes) {
        var original = FS[name];
        FS[name] = function() {
          var paths = changes.apply(null, arguments);
          if (paths.length) {
            paths.forEach(function(path) { ZvHost.changedPaths[path] = true; });
            ZvHost.markDirty();
          }
          return original.apply(FS, arguments);
        };
      };
      var byStream = function(stream) { return stream ? inside(stream.path) : []; };
      watch('write', byStream);
      watch('ftruncate', function(fd) { return byStream(FS.getStream(fd)); });
      watch('truncate', inside);
      watch('rename', function(from, to) { return inside(from).concat(inside(to)); });
      watch('unlink', inside);
      watch('rmdir', inside);
      watch('mkdir', inside);
      watch('open', function(path, flags) {
        // Creating or emptying a file changes the drive even with no write.
        var changing = typeof flags === 'string' ? /[wa+]/.test(flags)
                                                 : (flags & ({{{ cDefine('O_CREAT') }}} | {{{ cDefine('O_TRUNC') }}})) !== 0;
        return changing ? inside(path) : [];
      });
    },

    // The store writes a file again only when its time differs from the
    // stored one's. A rename keeps the file's time and files written in one
    // millisecond share it, so two files that changed places (the switcher's
    // renames) looked unchanged and the swap was lost at the next reload.
    // The paths changed since the last store (and what lies under a changed
    // folder) are written again whatever their time.
    storeChangedPaths: function() {
      var reconcile = IDBFS.reconcile;
      IDBFS.reconcile = function(src, dst, callback) {
        var changed = ZvHost.storing;
        if (src.type === 'local' && changed) {
          var isChanged = function(path) {
            for (var at = path; at.length > 1; at = PATH.dirname(at)) if (changed[at]) return true;
            return false;
          };
          Object.keys(src.entries).forEach(function(path) {
            if (dst.entries[path] && isChanged(path)) dst.entries[path] = { 'timestamp': new Date(NaN) };
          });
        }
        return reconcile.apply(IDBFS, arguments);
      };
    },

    // The browser's file system renames over a file unlike Linux: the
    // replaced file stays in its table of names behind the new one, and
    // deleting the new file would bring the old one back under the name.
    // The replaced file is taken out of the table.
    mendRename: function() {
      var rename = FS.rename;
      FS.rename = function(from, to) {
        var replaced = null;
        try { replaced = FS.lookupPath(to).node; } catch (e) { /* nothing there */ }
        rename.apply(FS, arguments);
        if (replaced && replaced !== FS.lookupPath(to).node) FS.hashRemoveNode(replaced);
      };
    },

    markDirty: function() {
      ZvHost.driveDirty = true;
      if (!ZvHost.syncTimer) {
        ZvHost.syncTimer = setTimeout(function() {
          ZvHost.syncTimer = null;
          ZvHost.syncDrive();
        }, 500);
      }
    },

    // Writes changed files of drive C: to IndexedDB; resolves when stored.
    syncDrive: function() {
      if (!ZvHost.driveDirty) return ZvHost.syncing || Promise.resolve();
      ZvHost.driveDirty = false;
      var previous = ZvHost.syncing || Promise.resolve();
      ZvHost.syncing = previous.then(function() {
        var changed = ZvHost.changedPaths;
        ZvHost.changedPaths = {};
        ZvHost.storing = changed;
        return new Promise(function(resolve) {
          FS.syncfs(false, function(error) {
            ZvHost.storing = null;
            if (error) {
              err('drive C: not saved: ' + error);
              Object.assign(ZvHost.changedPaths, changed);
            }
            resolve();
          });
        });
      });
      return ZvHost.syncing;
    },

    // Resolves once no change waits to be stored and no store runs.
    stored: function() {
      var running = ZvHost.syncing;
      return (running || Promise.resolve()).then(function() {
        if (!ZvHost.driveDirty && !ZvHost.syncTimer && ZvHost.syncing === running) return;
        return new Promise(function(done) { setTimeout(done, 50); }).then(ZvHost.stored);
      });
    },
  },

  // fstat of the browser's file system looks the file up by the name it was
  // opened under, so a file renamed or deleted while open had no size
  // (ENOENT): the drive's second write into a file, which goes through the
  // copy renamed into its place by the first, was refused. As on Linux it
  // answers for the open file itself.
  __syscall_fstat64__deps: ['$SYSCALLS', '$FS'],
  __syscall_fstat64: function(fd, buf) {
    try {
      var stream = SYSCALLS.getStreamFromFD(fd);
      var node = stream.node;
      return SYSCALLS.doStat(function() { return node.node_ops.getattr(node); }, stream.path, buf);
    } catch (e) {
      if (typeof FS == 'undefined' || !(e instanceof FS.ErrnoError)) throw e;
      return -e.errno;
    }
  },

  zv_host_open__deps: ['$ZvHost', 'malloc'],
  zv_host_open: function() {
    ZvHost.setUp();
    ZvHost.open = true;
    ZvHost.stop = false;
  },

  zv_host_close__deps: ['$ZvHost'],
  zv_host_close: function() {
    ZvHost.open = false;
    ZvHost.wake = null;
    ZvHost.syncDrive();
  },

  // The page's clipboard text as UTF-8 (malloc'd, the caller frees it), or
  // 0 when the page has seen none.
  zv_clipboard_text__deps: ['$ZvHost', 'malloc'],
  zv_clipboard_text: function() {
    if (ZvHost.clipboard === null) return 0;
    var size = lengthBytesUTF8(ZvHost.clipboard) + 1;
    var text = _malloc(size);
    if (text) stringToUTF8(ZvHost.clipboard, text, size);
    return text;
  },

  // Copied text goes to the browser's clipboard where the page may write
  // it (a failure is no fault: the machine keeps its own copy).
  zv_set_clipboard_text__deps: ['$ZvHost'],
  zv_set_clipboard_text: function(text, length) {
    var copied = UTF8ToString(text, length);
    ZvHost.clipboard = copied;
    try {
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(copied).catch(function() {});
      }
    } catch (e) { /* not allowed here */ }
  },

  zv_now_ms: function() {
    return performance.now();
  },

  zv_show__deps: ['$ZvHost'],
  zv_show: function(rgba, pointerShown, x, y, hotX, hotY) {
    ZvHost.pointer = pointerShown ? { x: x, y: y, left: x - hotX, top: y - hotY } : null;
    ZvHost.image.data.set(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4));
    ZvHost.picture.getContext('2d').putImageData(ZvHost.image, 0, 0);
    ZvHost.redraw();
  },

  zv_wait__deps: ['$ZvHost'],
  zv_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      var done = false;
      var finish = function() {
        if (done) return;
        done = true;
        ZvHost.wake = null;
        wakeUp();
      };
      ZvHost.wake = finish;
      if (ms > 0) {
        setTimeout(finish, ms);
      } else {
        // A message comes back at once; a zero timeout would be held back
        // to 4 ms after a few rounds.
        var channel = new MessageChannel();
        channel.port1.onmessage = finish;
        channel.port2.postMessage(0);
      }
    });
  },

  zv_stop_requested__deps: ['$ZvHost'],
  zv_stop_requested: function() {
    return ZvHost.stop ? 1 : 0;
  },

  zv_audio_running__deps: ['$ZvHost'],
  zv_audio_running: function() {
    return ZvHost.audioReady ? 1 : 0;
  },

  zv_audio_push__deps: ['$ZvHost'],
  zv_audio_push: function(ptr, count, sounding) {
    ZvHost.pushAudio(ptr, count, sounding);
  },

  // Mounts drive C: from IndexedDB at `path` and reads what it held. Async.
  zv_drive_mount__deps: ['$ZvHost', '$IDBFS'],
  zv_drive_mount: function(path) {
    var folder = UTF8ToString(path);
    return Asyncify.handleSleep(function(wakeUp) {
      try { FS.mkdir(folder); } catch (e) {}
      FS.mount(IDBFS, {}, folder);
      ZvHost.storeChangedPaths();
      FS.syncfs(true, function(error) {
        if (error) err('drive C: not read: ' + error);
        ZvHost.watchDrive(folder);
        wakeUp(error ? 0 : 1);
      });
    });
  },

  // The page's handle on the host: stop the program, store the drive.
  zv_page_open__deps: ['$ZvHost'],
  zv_page_open: function() {
    ZvHost.mendRename();
    Module['zelvoriaHost'] = {
      stop: function() { ZvHost.stop = true; ZvHost.wakeUp(); },
      syncDrive: function() { ZvHost.driveDirty = true; return ZvHost.syncDrive(); },
      // Resolves when what was handed to the store so far is stored.
      stored: ZvHost.stored,
      setMuted: function(muted) { ZvHost.muted = !!muted; },
      muted: function() { return ZvHost.muted; },
      toggleFullscreen: ZvHost.toggleFullscreen,
      startAudio: ZvHost.startAudio,
      picture: function() { return ZvHost.picture; },
      pointer: function() { return ZvHost.pointer; },
      audioLatency: null,
      soundingPushed: 0,  // pieces of sound that were not silent, handed to Web Audio
      loudestPushed: 0,   // largest sample size handed to Web Audio, of 32768
    };
    ZvHost.setUp();
  },
});
