#!/usr/bin/env python3
"""The same player killed (SIGKILL) at random moments, again and again.

Each worker keeps one data folder. A start plays the run to its end, gives up, and in the
bag moves an item between two storage holes over and over (every move saves); the worker
kills the game at a random moment of that life. After each kill the save file must be
readable JSON with every item in a hole of its own and the holes marked to match (a whole
save, never half of one), and the next start must go on from it: its first read of the game
shows the save as the kill left it. A temporary file left beside the save counts as a kill
that fell inside a save. Exits 1 on any fault.
"""
import argparse
import glob
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SAVE = "VRAK_1002_Save0.8.json"


def script(out, first, moves):
    s = ["wait-until LoadTip.active==false 15s",
         f"state {out}/start.json",
         *[x for _ in range(10) for x in ("set EnergyHP 1", "wait 3s")],
         "wait-until robot.IsDie==true 60s",
         "wait-until GameOverView/Screen.active 10s",
         "wait 4s",
         "tap GameOverView/Screen/Card/GiveUpBtn",
         "wait 2s",
         "try tap AdCard/CloseBtn",
         "wait-until BagWin.active 10s",
         "set Money 100000"]
    if first:
        s += ["tap BuyEquipBtn", "wait 10"]
    s += [f"state {out}/bag.json"]
    for _ in range(moves):
        s += ["try drag BagItem1/Equip BagItem2 1", "try drag BagItem2/Equip BagItem1 1"]
    s += ["quit"]
    return "\n".join(s) + "\n"


def whole_save(text):
    """Why the save is not a whole one (empty when it is)."""
    try:
        save = json.loads(text)
    except ValueError as e:
        return f"not JSON ({e})"
    if not isinstance(save, dict) or "EquipDataList" not in save or "HoleDataDic" not in save:
        return "a record without its items or holes"
    holes = [item.get("HoleID") for item in save["EquipDataList"]]
    if len(holes) != len(set(holes)):
        return f"two items in one hole: {holes}"
    for hole, state in save["HoleDataDic"].items():
        if (int(hole) in holes) != (state == 1):
            return f"hole {hole} marked {state} with items in {holes}"
    return ""


class Tally:
    def __init__(self):
        self.lock = threading.Lock()
        self.kills = 0
        self.inside = 0
        self.ended = 0
        self.faults = []

    def fault(self, text):
        with self.lock:
            self.faults.append(text)
            print("FAULT:", text, flush=True)


def worker(n, args, tally, stop):
    rng = random.Random(args.seed * 1000 + n)
    base = os.path.join(args.work, f"w{n}")
    data, out = os.path.join(base, "data"), os.path.join(base, "out")
    os.makedirs(data, exist_ok=True)
    os.makedirs(out, exist_ok=True)
    first = True
    life = args.life
    while not stop.is_set():
        with tally.lock:
            if tally.kills >= args.kills:
                return
        path = os.path.join(base, "play.script")
        with open(path, "w") as f:
            f.write(script(out, first, args.moves))
        for name in ("start.json", "bag.json"):
            if os.path.exists(os.path.join(out, name)):
                os.remove(os.path.join(out, name))
        save = os.path.join(data, SAVE)
        before = open(save).read() if os.path.exists(save) else None
        tmp_before = set(glob.glob(save + ".tmp-*"))
        proc = subprocess.Popen([args.binary, "--headless", "--seed", str(rng.randrange(1 << 30)), "--data-dir", data,
                                 "--script", path, "--ads", "nofill"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        # A third of the kills come while the run plays, the rest while the bag saves move
        # after move.
        during_play = rng.random() < 1 / 3
        at = rng.uniform(0, life)
        begun = time.time()
        bag_seen = None
        ended = False
        while True:
            if proc.poll() is not None:
                ended = True
                break
            now = time.time()
            if bag_seen is None and os.path.exists(os.path.join(out, "bag.json")):
                bag_seen = now
                if during_play:
                    at = 0  # the run is over already: kill at once
            deadline = begun + at if during_play else (bag_seen + at if bag_seen is not None else None)
            if deadline is not None and now >= deadline:
                proc.send_signal(signal.SIGKILL)
                proc.wait()
                break
            time.sleep(0.002)
        err = proc.stderr.read().decode(errors="replace").strip()
        # The next start goes on from the save the last one left: its first read of the game
        # holds the save file as it was.
        start = None
        try:
            with open(os.path.join(out, "start.json")) as f:
                start = json.load(f)
        except (OSError, ValueError):
            pass
        if start is not None and before is not None:
            if start.get("saved") != json.loads(before):
                tally.fault(f"worker {n}: the start did not find the save the kill before left")
            elif start["model"]["Money"] != json.loads(before).get("Money"):
                tally.fault(f"worker {n}: the start's gold {start['model']['Money']} is not the saved one")
        if ended:
            with tally.lock:
                tally.ended += 1
            if proc.returncode != 0:
                tally.fault(f"worker {n}: the game exited {proc.returncode} before the kill: {err.splitlines()[-1:] }")
                return
            life = max(0.1, life * 0.8)  # the moves ended first: kill sooner
            first = False
            continue
        with tally.lock:
            tally.kills += 1
        if os.path.exists(save):
            why = whole_save(open(save).read())
            if why:
                tally.fault(f"worker {n}: after a kill at {at:.2f} s the save is {why}")
            else:
                first = first and not os.path.exists(os.path.join(out, "bag.json"))
        left = set(glob.glob(save + ".tmp-*")) - tmp_before
        if left:
            with tally.lock:
                tally.inside += 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", required=True)
    ap.add_argument("--kills", type=int, default=1000)
    ap.add_argument("--workers", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    ap.add_argument("--moves", type=int, default=400, help="item moves (each one a save) after each run")
    ap.add_argument("--life", type=float, default=1.0,
                    help="seconds of wall time within which a kill comes (after the start, or after the bag opens)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--work", default="")
    args = ap.parse_args()
    # The players' folders start empty: a new game each.
    args.work = os.path.join(args.work or tempfile.mkdtemp(prefix="kill9-"), "players")
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    tally, stop = Tally(), threading.Event()
    begun = time.time()
    threads = [threading.Thread(target=worker, args=(n, args, tally, stop)) for n in range(args.workers)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    left = sum(len(glob.glob(os.path.join(args.work, f"w{n}", "data", SAVE + ".tmp-*"))) for n in range(args.workers))
    print(f"kills {tally.kills}, kills inside a save {tally.inside}, starts that ended before their kill {tally.ended},"
          f" temporary files beside the saves at the end {left}, {args.workers} workers, {time.time() - begun:.0f} s,"
          f" work folder {args.work}")
    return 1 if tally.faults or tally.kills < args.kills else 0


if __name__ == "__main__":
    sys.exit(main())
