// The page around the web host: the list of programs (made from the
// program table), one program at a time, full screen, and drive C: as a
// zip to download or to load.
'use strict';

var TITLES = {
  shell: 'Start menu', testcard: 'Test card', stackrum: 'Stackrum', dorvane: 'Dorvane',
  corrazo: 'Corrazo', kivetra: 'Kivetra',
};
var DRIVE = '/c';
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
    button.addEventListener('click', function() { start(name); });
    nav.appendChild(button);
  });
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
// program has started; page.finished resolves with its exit status.
function start(name) {
  return stop().then(function() {
    page.running = name;
    showRunning();
    status((TITLES[name] || name) + ' runs. Alt+Enter: full screen.');
    document.getElementById('screen').focus();
    page.finished = Module.ccall('zelvoria_run', 'number', ['string'], [name], { async: true })
      .then(function(code) {
        page.running = null;
        showRunning();
        status((TITLES[name] || name) + ' ' + (ENDINGS[code] || 'ended (status ' + code + ')') + '.');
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

// Replaces drive C: with the files of a zip; the program that runs is
// stopped first so that no file is open.
function loadDrive(bytes) {
  var files = fflate.unzipSync(bytes);
  return stop().then(function() {
    removeTree(DRIVE);
    var count = 0;
    Object.keys(files).forEach(function(path) {
      var parts = safePath(path);
      if (!parts) return;
      var folder = DRIVE;
      var isFolder = path.endsWith('/');
      var last = isFolder ? parts.length : parts.length - 1;
      for (var i = 0; i < last; ++i) {
        folder += '/' + parts[i];
        try { FS.mkdir(folder); } catch (e) { /* already there */ }
      }
      if (!isFolder) {
        FS.writeFile(folder + '/' + parts[parts.length - 1], files[path]);
        ++count;
      }
    });
    return Module.zelvoriaHost.syncDrive().then(function() { return count; });
  });
}

function wireButtons() {
  document.getElementById('stop').addEventListener('click', stop);
  document.getElementById('fullscreen').addEventListener('click', function() {
    Module.zelvoriaHost.toggleFullscreen();
  });
  document.getElementById('download').addEventListener('click', downloadDrive);
  document.getElementById('load').addEventListener('change', function(event) {
    var file = event.target.files[0];
    event.target.value = '';
    if (!file) return;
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
    showRunning();
    status('Choose a program.');
    var wanted = new URLSearchParams(location.search).get('program');
    if (wanted && ZELVORIA_PROGRAMS.indexOf(wanted) >= 0) start(wanted);
  },
  printErr: function(text) { console.warn(text); },
};

programButtons();
wireButtons();
