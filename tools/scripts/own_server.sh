# The loopback server that ./play runs beside the game. Used from the top of the repository.

configured_server() {
    sed -n 's/^ *"server": *"\(.*\)".*/\1/p' resources/configuration.json
}

# QUILLBROOK_PORT moves it off the configured port, for when another program has that one.
own_server() {
    if [[ -z ${QUILLBROOK_PORT-} ]]; then
        configured_server
    elif [[ $QUILLBROOK_PORT =~ ^[0-9]+$ ]] && ((QUILLBROOK_PORT > 0 && QUILLBROOK_PORT < 65536)); then
        echo "127.0.0.1:$QUILLBROOK_PORT"
    else
        echo "QUILLBROOK_PORT takes a port number, not $QUILLBROOK_PORT" >&2
        exit 1
    fi
}

# wants_own_server GAME-ARGUMENT...: no other server is asked for, here or in the configuration.
wants_own_server() {
    [[ " $* " != *" --server"* && " $* " != *" --help "* && $(own_server) == 127.0.0.1:* ]]
}

# answers_as_ours HOST:PORT: our server answers there with its clock.
answers_as_ours() {
    local ask='exec 3<>"/dev/tcp/$1/$2" && printf "GET /quillbrook/time HTTP/1.0\r\n\r\n" >&3 && cat <&3'
    [[ $(timeout 3 bash -c "$ask" ask "${1%:*}" "${1##*:}" 2>/dev/null) =~ ^HTTP/1\.[01]\ 200.*$'\r\n\r\n'[0-9]{4}- ]]
}

# Starts it unless it runs already. Every ./play holds a shared lock, and the server stops when the last one
# lets go: closing the first of two windows leaves the second its server.
share_own_server() {
    local server lock=build/server.lock
    server=$(own_server)
    exec 9>"$lock"
    flock --shared 9
    if (: <>"/dev/tcp/${server/://}") 2>/dev/null; then
        answers_as_ours "$server" && return
        echo "Port ${server##*:} is taken by another program, which is not Quillbrook's server." >&2
        echo "Choose another port for it, such as QUILLBROOK_PORT=47820 ./play" >&2
        exit 1
    fi

    # In a session of its own, so that whatever ends this ./play does not end the one who waits for the lock.
    local serve='build/quillbrook-server --port "$1" & exec >&-; flock "$2" kill $!'
    read -r -t 5 _ < <(setsid bash -c "$serve" serve "${server#*:}" "$lock" 9>&- 2>build/server.log) ||
        echo "The server did not start (see build/server.log). Everything but the arena works without it." >&2
}
