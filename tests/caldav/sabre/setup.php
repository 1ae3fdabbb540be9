<?php
// Makes a sabre/dav server's database: php setup.php FOLDER USER PASSWORD [NEW_PASSWORD_ONLY]
// With a fourth argument only the user's password changes, as when it is changed elsewhere.
[$self, $folder, $user, $password] = $argv;
$pdo = new PDO('sqlite:' . $folder . '/db.sqlite');
$pdo->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_EXCEPTION);
$digest = md5($user . ':SabreDAV:' . $password);
if (isset($argv[4])) {
    $pdo->prepare('UPDATE users SET digesta1 = ? WHERE username = ?')->execute([$digest, $user]);
    exit;
}
$pdo->exec(file_get_contents(__DIR__ . '/schema.sql'));
$add = $pdo->prepare('INSERT INTO principals (uri) VALUES (?)');
foreach (['', '/calendar-proxy-read', '/calendar-proxy-write'] as $part)
    $add->execute(['principals/' . $user . $part]);
$pdo->prepare('INSERT INTO users (username, digesta1) VALUES (?, ?)')->execute([$user, $digest]);
