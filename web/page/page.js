// The page around the web host: the list of programs (made from the
// program table), one program at a time, full screen, and drive C: as a
// zip to download or to load.
'use strict';

var TITLES = {
  shell: 'Start menu', testcard: 'Test card', stackrum: 'Stackrum', dorvane: 'Dorvane',
  corrazo: 'Corrazo', kivetra: 'Kivetra', command: 'Prompt',
};
var DRIVE = '/c';
// The most a loaded zip may unpack to, and its most entries: far more than a
// DOS drive of these programs holds, and little enough that a zip made to
// unpack to gigabytes is refused before it is unpacked.
var LOAD_LIMIT_MIB = 128;
var LOAD_LIMIT_ENTRIES = 10000;
// Where a load puts the new drive, and the old one, while it replaces it.
var LOADING = DRIVE + '/.zelvoria-loading';
var REPLACED = DRIVE + '/.zelvoria-replaced';
var MUTED_KEY = 'zelvoria-muted';
// What the runner's exit statuses mean on the page (a restart of the
// computer simply ends the program: the page is the computer).
var ENDINGS = { 0: 'ended', 2: 'is not in this build', 4: 'restarted the computer' };

var page = {
  running: null,     // name of the program that runs, or null
  finished: null,    // resolves when it has ended
  ready: false,
  readyAfterMs: null,  // from the start of the page's navigation
};

function status(text) {
  document.getElementById('status').textContent = text;
}

function programButtons() {
  var nav = document.getElementById('programs');
  var names = ZELVORIA_PROGRAMS.slice().sort(function(a, b) {
    return (a === 'shell' ? -1 : 0) - (b === 'shell' ? -1 : 0);
  });
  names.forEach(function(name) {
    var button = document.createElement('button');
    button.textContent = TITLES[name] || name;
    button.dataset.program = name;
    button.disabled = true;
    button.addEventListener('click', function() {
      // Sound starts on this click: the browser's first sound context takes
      // about 100 ms to make, which the program's first key would wait for.
      Module.zelvoriaHost.startAudio();
      start(name);
    });
    nav.appendChild(button);
  });
}

// Over the picture while no program runs: which one ended, and how to start one.
function showEnded(text) {
  document.getElementById('ended-what').textContent = text;
  document.getElementById('ended').hidden = false;
}

function showRunning() {
  document.querySelectorAll('#programs button').forEach(function(button) {
    button.disabled = !page.ready;
    button.classList.toggle('running', button.dataset.program === page.running);
  });
  document.getElementById('stop').disabled = !page.running;
}

function stop() {
  if (!page.running) return Promise.resolve();
  Module.zelvoriaHost.stop();
  return page.finished;
}

// Starts `name`, stopping the program that runs first. Resolves when the
// program has started; page.finished resolves with its exit status. The
// page's address may set where the machine's clock starts, as the runner's
// --date and --time do: ?date=MM-DD-YYYY&time=HH:MM:SS.
function start(name) {
  var address = new URLSearchParams(location.search);
  var clock = [address.get('date') || '', address.get('time') || ''];
  return stop().then(function() {
    page.running = name;
    showRunning();
    document.getElementById('ended').hidden = true;
    status((TITLES[name] || name) + ' runs. Alt+Enter: full screen.');
    document.getElementById('screen').focus();
    page.finished = Module.ccall('zelvoria_run', 'number', ['string', 'string', 'string'],
                                 [name].concat(clock), { async: true })
      .then(function(code) {
        page.running = null;
        showRunning();
        var ended = (TITLES[name] || name) + ' ' + (ENDINGS[code] || 'ended (status ' + code + ')') + '.';
        status(ended);
        showEnded(ended);
        return code;
      });
  });
}

// Every file of drive C: as [path inside the drive, bytes].
function driveFiles(folder, prefix, out) {
  FS.readdir(folder).forEach(function(name) {
    if (name === '.' || name === '..') return;
    var path = folder + '/' + name;
    var inside = prefix + name;
    if (FS.isDir(FS.stat(path).mode)) {
      driveFiles(path, inside + '/', out);
    } else {
      out.push([inside, FS.readFile(path)]);
    }
  });
  return out;
}

function downloadDrive() {
  var tree = {};
  driveFiles(DRIVE, '', []).forEach(function(file) { tree[file[0]] = file[1]; });
  var zip = fflate.zipSync(tree, { level: 6 });
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([zip], { type: 'application/zip' }));
  link.download = 'zelvoria-drive-c.zip';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
}

// A zip's paths made safe: no absolute paths, no "..", no empty parts.
function safePath(path) {
  var parts = path.replace(/\\/g, '/').split('/').filter(function(part) {
    return part !== '' && part !== '.';
  });
  if (!parts.length || parts.some(function(part) { return part === '..'; })) return null;
  return parts;
}

function removeTree(folder) {
  FS.readdir(folder).forEach(function(name) {
    if (name === '.' || name === '..') return;
    var path = folder + '/' + name;
    if (FS.isDir(FS.stat(path).mode)) {
      removeTree(path);
      FS.rmdir(path);
    } else {
      FS.unlink(path);
    }
  });
}

function removeFolder(folder) {
  if (!FS.analyzePath(folder).exists) return;
  removeTree(folder);
  FS.rmdir(folder);
}

// What a zip puts on drive C:, checked whole from its directory before
// anything is unpacked: { folders: [path], files: [{ path, entry }] } with
// the paths inside the drive (each folder spelt as its first entry spells
// it) and the zip's entry names (entries that would land outside the drive
// are left out). Throws the reason the zip is refused: too big unpacked, too
// many entries, or two entries for one DOS name (the same whatever their
// case), one a file and the other a file or a folder.
function zipPlan(bytes) {
  var names = [];
  var total = 0;
  fflate.unzipSync(bytes, {
    filter: function(entry) {
      total += entry.originalSize;
      if (total > LOAD_LIMIT_MIB * 1024 * 1024) {
        throw new Error('it would unpack to more than ' + LOAD_LIMIT_MIB + ' MiB.');
      }
      if (names.length >= LOAD_LIMIT_ENTRIES) {
        throw new Error('it holds more than ' + LOAD_LIMIT_ENTRIES + ' entries.');
      }
      names.push(entry.name);
      return false;  // nothing is unpacked yet
    },
  });
  var kinds = {};     // by the path in upper case: 'file' or 'folder'
  var spelling = {};  // by the path in upper case: as it is written
  var plan = { folders: [], files: [] };
  var claim = function(parts, entry) {
    var key = parts.join('/').toUpperCase();
    var kind = entry === null ? 'folder' : 'file';
    var had = kinds[key];
    if (had === 'folder' && kind === 'folder') return;
    var parent = parts.length > 1 ? spelling[parts.slice(0, -1).join('/').toUpperCase()] + '/' : '';
    var path = parent + parts[parts.length - 1];
    if (had) throw new Error(path + (had === kind ? ' is in it twice.' : ' is both a file and a folder.'));
    kinds[key] = kind;
    spelling[key] = path;
    if (kind === 'folder') plan.folders.push(path);
    else plan.files.push({ path: path, entry: entry });
  };
  names.forEach(function(name) {
    var parts = safePath(name);
    if (!parts) return;
    var isFolder = /[\/\\]$/.test(name);
    var folders = isFolder ? parts.length : parts.length - 1;
    for (var i = 1; i <= folders; ++i) claim(parts.slice(0, i), null);
    if (!isFolder) claim(parts, name);
  });
  return plan;
}

// Drive C: becomes what `plan` of the zip `bytes` says. The new drive is
// written beside the old one first, which a failure then leaves as it was;
// the old entries and the new ones change places in one task, between which
// neither a program nor the store runs.
function replaceDrive(bytes, plan) {
  var wanted = {};
  plan.files.forEach(function(file) { wanted[file.entry] = true; });
  var contents = fflate.unzipSync(bytes, { filter: function(entry) { return wanted[entry.name] === true; } });
  removeFolder(LOADING);
  removeFolder(REPLACED);
  FS.mkdir(LOADING);
  try {
    plan.folders.forEach(function(path) { FS.mkdir(LOADING + '/' + path); });
    plan.files.forEach(function(file) { FS.writeFile(LOADING + '/' + file.path, contents[file.entry]); });
  } catch (error) {
    removeFolder(LOADING);
    throw error;
  }
  var entries = function(folder) {
    return FS.readdir(folder).filter(function(name) {
      var path = folder + '/' + name;
      return name !== '.' && name !== '..' && path !== LOADING && path !== REPLACED;
    });
  };
  FS.mkdir(REPLACED);
  entries(DRIVE).forEach(function(name) { FS.rename(DRIVE + '/' + name, REPLACED + '/' + name); });
  entries(LOADING).forEach(function(name) { FS.rename(LOADING + '/' + name, DRIVE + '/' + name); });
  FS.rmdir(LOADING);
  removeFolder(REPLACED);
  return plan.files.length;
}

// Replaces drive C: with the files of a zip, checked whole first; the
// program that runs is stopped first so that no file is open. Resolves with
// the number of files once the drive is stored.
function loadDrive(bytes) {
  var plan;
  try {
    plan = zipPlan(bytes);
  } catch (error) {
    return Promise.reject(error);
  }
  var host = Module.zelvoriaHost;
  return stop().then(host.stored).then(function() {
    var count = replaceDrive(bytes, plan);
    return host.syncDrive().then(function() { return count; });
  });
}

function setMuted(muted) {
  Module.zelvoriaHost.setMuted(muted);
  var button = document.getElementById('mute');
  button.setAttribute('aria-pressed', muted ? 'true' : 'false');
  button.textContent = muted ? 'Unmute' : 'Mute';
  try {
    localStorage.setItem(MUTED_KEY, muted ? '1' : '0');
  } catch (e) { /* storage refused: muted for this page only */ }
}

function storedMuted() {
  try {
    return localStorage.getItem(MUTED_KEY) === '1';
  } catch (e) {
    return false;
  }
}

function wireButtons() {
  document.getElementById('stop').addEventListener('click', stop);
  document.getElementById('fullscreen').addEventListener('click', function() {
    Module.zelvoriaHost.toggleFullscreen();
  });
  document.getElementById('mute').addEventListener('click', function() {
    setMuted(!Module.zelvoriaHost.muted());
    // Keys go on to the program, not to the button.
    if (page.running) document.getElementById('screen').focus();
  });
  document.getElementById('download').addEventListener('click', downloadDrive);
  document.getElementById('load').addEventListener('change', function(event) {
    var file = event.target.files[0];
    event.target.value = '';
    if (!file) return;
    if (file.size > LOAD_LIMIT_MIB * 1024 * 1024) {
      status('Drive C: not loaded: the zip is larger than ' + LOAD_LIMIT_MIB + ' MiB.');
      return;
    }
    file.arrayBuffer().then(function(buffer) {
      return loadDrive(new Uint8Array(buffer));
    }).then(function(count) {
      status('Drive C: loaded: ' + count + (count === 1 ? ' file.' : ' files.'));
    }, function(error) {
      status('Drive C: not loaded: ' + error.message);
    });
  });
}

var Module = {
  onZelvoriaReady: function() {
    page.ready = true;
    page.readyAfterMs = performance.now();
    setMuted(storedMuted());
    showRunning();
    status('Choose a program.');
    showEnded('');
    var wanted = new URLSearchParams(location.search).get('program');
    if (wanted && ZELVORIA_PROGRAMS.indexOf(wanted) >= 0) start(wanted);
  },
  printErr: function(text) { console.warn(text); },
};

programButtons();
wireButtons();
