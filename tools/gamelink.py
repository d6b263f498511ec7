"""Talks to the real program through its script channel: starts
`skarvel --headless --script -`, sends script lines, reads the state, and
follows the process's memory. Used by tools/abuse and the drive benchmark."""

import json
import os
import subprocess


class GameEnded(Exception):
    """The program ended while a command was waiting for its answer."""

    def __init__(self, code, last_lines):
        super().__init__(f"the game ended with code {code}")
        self.code = code
        self.last_lines = last_lines


class Game:
    def __init__(self, binary, profile, seed=1, phone=False, now=None, extra=(), log=None):
        args = [binary, "--headless", "--seed", str(seed), "--profile", profile, "--script", "-"]
        if phone:
            args.append("--phone")
        if now:
            args += ["--now", now]
        args += list(extra)
        env = dict(os.environ)
        env.setdefault("SDL_VIDEODRIVER", "offscreen")
        self.log_path = log or os.path.join(profile, "game.log")
        os.makedirs(os.path.dirname(os.path.abspath(self.log_path)), exist_ok=True)
        self._log = open(self.log_path, "ab")
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self._log, env=env, text=True, bufsize=1)

    def send(self, line):
        """Sends one script line; a failing line ends the program, which the
        next state() reports."""
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            self._ended()

    def state(self):
        self.send("state")
        answer = self.process.stdout.readline()
        if not answer:
            self._ended()
        return json.loads(answer)

    def rss_mb(self):
        """Resident memory of the program now, in megabytes."""
        try:
            with open(f"/proc/{self.process.pid}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1]) / 1024.0
        except OSError:
            pass
        return 0.0

    def close(self, timeout=60):
        """Ends the script (the program quits at its end) and gives the exit code."""
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            code = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            code = self.process.wait()
        self._log.close()
        return code

    def log_tail(self, count=20):
        if not self._log.closed:
            self._log.flush()
        with open(self.log_path, errors="replace") as log:
            return log.readlines()[-count:]

    def _ended(self):
        code = self.process.wait()
        self._log.close()
        raise GameEnded(code, self.log_tail())

    def running(self):
        return self.process.poll() is None
