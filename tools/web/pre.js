// The page's side of the game's files, before the program starts:
// - the command line comes from the address: ?scene=busiest&seed=1&fixed-clock
//   runs `kelvarn --scene busiest --seed 1 --fixed-clock`;
// - the data files lie in /kelvarn (packed beside the program);
// - the settings folder (~/.config, where the game keeps Kvrn/) lives in the
//   browser's IndexedDB: read in before the program starts, written back
//   after every file the game saves there;
// - a score page the game saves is offered as a download, its pictures in it.
Module['arguments'] = Module['arguments'] || (function () {
  var args = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  return args;
})();

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var configDir = '/home/web_user/.config';
  ENV['KELVARN_DATA_DIR'] = '/kelvarn';
  FS.mkdirTree(configDir);
  FS.mount(IDBFS, {}, configDir);

  // What tests and the page can watch: saves asked for and saves done.
  var storage = window.kelvarnStorage = { asked: 0, done: 0, failed: 0 };
  var syncing = false, again = false;
  function writeBack() {
    if (syncing) { again = true; return; }
    syncing = true;
    var upTo = storage.asked;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) { storage.failed++; console.error('kelvarn: the settings could not be stored: ' + err); }
      storage.done = upTo;
      if (again) { again = false; writeBack(); }
    });
  }

  function offerScorePage(path) {
    // The page names its pictures img/NAME beside it; the download carries them.
    var dir = path.substring(0, path.lastIndexOf('/'));
    var html = FS.readFile(path, { encoding: 'utf8' }).replace(/img\/([A-Za-z0-9_.-]+)/g, function (whole, name) {
      try {
        var bytes = FS.readFile(dir + '/img/' + name);
        var text = '';
        for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        var type = /\.gif$/i.test(name) ? 'image/gif' : 'image/jpeg';
        return 'data:' + type + ';base64,' + btoa(text);
      } catch (e) {
        return whole;
      }
    });
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([html], { type: 'text/html' }));
    link.download = 'Scores.html';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  // The game writes every file whole and renames it into place.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (to.indexOf(configDir + '/') === 0) {
      storage.asked++;
      setTimeout(writeBack, 0);  // once for the files of one frame
    }
    if (/\/Scores\.html$/.test(to)) setTimeout(function () { offerScorePage(to); }, 0);
  };

  addRunDependency('kelvarn-settings');
  FS.syncfs(true, function (err) {
    if (err) console.error('kelvarn: the stored settings could not be read: ' + err);
    removeRunDependency('kelvarn-settings');
  });
});
