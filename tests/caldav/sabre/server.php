<?php
// A sabre/dav CalDAV server for the tests, mounted under a sub-path as real deployments are, with
// /.well-known/caldav sending clients there. Its data folder is $SABRE_DATA (made by setup.php).
$base = '/dav.php/';
if (rtrim(parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH), '/') === '/.well-known/caldav') {
    header('Location: ' . $base, true, 301);
    exit;
}
date_default_timezone_set('UTC');
require_once 'Sabre/autoload.php';
// 1.8 predates PHP 8.2's notices about dynamic properties.
error_reporting(E_ALL & ~E_DEPRECATED);
$pdo = new PDO('sqlite:' . getenv('SABRE_DATA') . '/db.sqlite');
$pdo->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_EXCEPTION);

// Basic auth against the users table (digesta1 = md5(user:SabreDAV:password)).
class BasicPDO extends Sabre\DAV\Auth\Backend\AbstractBasic {
    private $pdo;
    function __construct($pdo) { $this->pdo = $pdo; }
    protected function validateUserPass($user, $password) {
        $query = $this->pdo->prepare('SELECT digesta1 FROM users WHERE username = ?');
        $query->execute([$user]);
        return $query->fetchColumn() === md5($user . ':SabreDAV:' . $password);
    }
}

$principals = new Sabre\DAVACL\PrincipalBackend\PDO($pdo);
$calendars = new Sabre\CalDAV\Backend\PDO($pdo);
$server = new Sabre\DAV\Server([new Sabre\CalDAV\Principal\Collection($principals),
                                new Sabre\CalDAV\CalendarRootNode($principals, $calendars)]);
$server->setBaseUri($base);
$server->addPlugin(new Sabre\DAV\Auth\Plugin(new BasicPDO($pdo), 'SabreDAV'));
$server->addPlugin(new Sabre\DAVACL\Plugin());
$server->addPlugin(new Sabre\CalDAV\Plugin());
$server->exec();
