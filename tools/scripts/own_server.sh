# The loopback server that ./play runs beside the game. Used from the top of the repository.

configured_server() {
    sed -n 's/^ *"server": *"\(.*\)".*/\1/p' resources/configuration.json
}

# wants_own_server GAME-ARGUMENT...: no other server is asked for, here or in the configuration.
wants_own_server() {
    [[ " $* " != *" --server"* && " $* " != *" --help "* && $(configured_server) == 127.0.0.1:* ]]
}

# Starts it unless it runs already. Every ./play holds a shared lock, and the server stops when the last one
# lets go: closing the first of two windows leaves the second its server.
share_own_server() {
    local server lock=build/server.lock
    server=$(configured_server)
    exec 9>"$lock"
    flock --shared 9
    if (: <>"/dev/tcp/${server/://}") 2>/dev/null; then return; fi

    # In a session of its own, so that whatever ends this ./play does not end the one who waits for the lock.
    local serve='build/quillbrook-server --port "$1" & exec >&-; flock "$2" kill $!'
    read -r -t 5 _ < <(setsid bash -c "$serve" serve "${server#*:}" "$lock" 9>&- 2>build/server.log) ||
        echo "The server did not start (see build/server.log). Everything but the arena works without it." >&2
}
