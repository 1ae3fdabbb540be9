# Sourced by the sync scripts: start_radicale FOLDER starts Radicale on a free port of 127.0.0.1
# with FOLDER/collections as its storage and the user "test" (password "secret"), waits until it
# answers, and sets $port. It runs as a background job of the calling script.
start_radicale() {
    local folder=$1
    mkdir -p "$folder/collections/collection-root"
    printf 'test:secret\n' > "$folder/users"
    port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    /usr/bin/python3 -m radicale --config "" --server-hosts "127.0.0.1:$port" \
        --auth-type htpasswd --auth-htpasswd-filename "$folder/users" \
        --auth-htpasswd-encryption plain --auth-delay 0 \
        --storage-filesystem-folder "$folder/collections" --logging-level warning &
    for _ in $(seq 100); do
        /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1', $port))" \
            2>/dev/null && return
        sleep 0.1
    done
    echo "Radicale did not start" >&2
    return 1
}
