#!/usr/bin/env python3
"""The full battle held at the monster cap for a long stretch, watched for growth.

Writes a script that plays a first run to its end, buys three weapons in the bag and wears
them beside the three gifts (six in all), starts a run on the chosen stage, raises it to
that stage's last level (the most monsters the spawner keeps) and keeps the robot alive
there while it walks about and fights. It plays the script with `robot-arena --script`,
headless on the virtual clock or in a window (SDL's offscreen driver unless another is
set; there the game's time is the wall clock's), samples the process's resident memory at
every game minute and the scene every few game seconds, and prints per game minute:
frame-time percentiles, resident memory, the monsters (fewest and most seen), projectiles,
pickups, objects, routines and tweens. Exits 1 on a fault: the game exiting non-zero, the
monsters never reaching the cap in a minute, a minute without a kill, resident memory
growing by more than the allowed share after the first minutes, or frame time or the
scene's objects, routines or tweens trending up.
"""
import argparse
import csv
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from proc_stats import rss_kb, cpu_seconds, percentile, frame_times, read_state

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "..", "assets", "Resources", "Config", "DifficultyLevelConfig.csv")
SCENES = {"day": 1, "night": 2}
# Far more energy than the monsters take in a long battle; refilled every game minute.
ENERGY = 1000000


def last_row(scene_id):
    """The stage's last difficulty row as (level, EnemyMAX): the spawner keeps its list at
    EnemyMAX + 1 there."""
    with open(TABLE, newline="") as f:
        rows = list(csv.reader(f))
    head = rows[0]
    best = None
    for r in rows[3:]:
        if not r or not r[0].strip():
            continue
        row = dict(zip(head, r))
        if int(row["ScenesType"]) != scene_id:
            continue
        level, cap = int(row["DiffLevel"]), int(row["EnemyMAX"])
        if not best or level > best[0]:
            best = (level, cap)
    if not best:
        raise SystemExit(f"monster_cap: no rows for scene {scene_id} in {TABLE}")
    return best


def looks_in(minutes, every):
    return max(1, int(round(minutes * 60 / every)))


def battle_script(out, scene, level, minutes, every, first_run=False, tail=30):
    """The set-up (first run lost, three weapons bought and worn, the stage chosen; or, with
    `first_run`, none: the new game's first run with its three gifts), then `minutes` game
    minutes at `level` with a state every `every` seconds."""
    card = "TipManager/{}/CardRim/Card/{}"
    if first_run:
        s = ["wait-until LoadTip.active==false 15s", f"state {out}/bag.json"]
        return "\n".join(s + battle(out, level, minutes, every, tail)) + "\n"
    s = ["# The first run, lost at once.",
         "wait-until LoadTip.active==false 15s",
         *[x for _ in range(10) for x in ("set EnergyHP 1", "wait 3s")],
         "wait-until robot.IsDie==true 60s",
         "wait-until GameOverView/Screen.active 10s",
         "wait 4s",
         "tap GameOverView/Screen/Card/GiveUpBtn",
         "wait 3s",
         "try tap AdCard/CloseBtn",
         "wait 1s",
         "wait-until BagWin.active 10s",
         "# Three weapons bought into the storage holes and worn on the three free mounts.",
         "set Money 100000"]
    for _ in range(3):
        s += ["try tap BuyEquipBtn", "wait 0.5s"]
    tips = ("UnLockHoleTip", "GoldBoxTip", "AddTimeTip", "FusionRewardTip")
    closes = [x for tip in tips for x in (f"try tap {card.format(tip, 'ReturnBtn')}", f"try tap {card.format(tip, 'CloseBtn')}")]
    s += closes
    for a, b in ((1, 11), (2, 13), (3, 15)):
        s += [f"try drag BagItem{a}/Equip BagItem{b}", "wait 0.5s", *closes]
    s += [f"state {out}/bag.json",
          "tap BagWin/GoBtn", "wait 2s"]
    if scene == "night":
        s += ["set IsLockNight false", "try tap LevelChooseView/Screen/RightBtn", "wait 1s"]
    s += ["tap LevelChooseView/Screen/PlayBtn",
          "wait-until model.GameStage==GamePlaying 30s",
          "wait-until LoadTip.active==false 15s"]
    return "\n".join(s + battle(out, level, minutes, every, tail)) + "\n"


def battle(out, level, minutes, every, tail):
    s = ["# The stage's last level, the robot kept alive.",
         f"set EnergyHPMAX {ENERGY}", f"set EnergyHP {ENERGY}", f"set DiffLevel {level}",
         f"state {out}/start.json"]
    # Walk a while, stand a while, at an angle that turns by 67 degrees each stretch: the
    # robot crosses the stage and the monsters follow it into its fire.
    per_minute = max(1, int(round(60 / every)))
    walk = every * 0.6
    for n in range(looks_in(minutes, every)):
        m, j = n // per_minute + 1, n % per_minute
        s += [f"joystick {(n * 67) % 360}", f"wait {walk:g}s", "joystick off", f"wait {every - walk:g}s",
              f"state {out}/m{m:03d}-{j:02d}.json"]
        if j == per_minute - 1:
            s += [f"set EnergyHP {ENERGY}"]
    # The last minute's memory is read while the game runs on a little.
    s += [f"wait {tail:g}s", "quit"]
    return s


def rise(values):
    """The rise over the whole span of a robust straight line through `values` (the median
    of the slopes between every two of them), as a share of the line's start. One noisy
    minute moves it little."""
    n = len(values)
    if n < 3:
        return 0.0, 0.0
    slopes = [(values[j] - values[i]) / (j - i) for i in range(n) for j in range(i + 1, n)]
    slope = statistics.median(slopes)
    start = statistics.median([v - slope * i for i, v in enumerate(values)])
    total = slope * (n - 1)
    return total, (total / start if start > 0 else 0.0)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", required=True)
    ap.add_argument("--minutes", type=float, default=10, help="game minutes held at the cap (default 10)")
    ap.add_argument("--window", action="store_true", help="play in a window (offscreen unless SDL_VIDEODRIVER is set)")
    ap.add_argument("--scene", choices=sorted(SCENES), default="night", help="the stage (default night, the larger cap)")
    ap.add_argument("--frame-time", type=float, default=1 / 60, help="seconds of one headless frame")
    ap.add_argument("--every", type=float, default=5, help="game seconds between looks at the scene")
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--settle", type=int, default=2, help="game minutes before memory and frame time are judged")
    ap.add_argument("--memory-margin", type=float, default=5, help="allowed rise of resident memory, %% (default 5)")
    ap.add_argument("--p50-margin", type=float, default=25, help="allowed rise of the frame-time p50, %% (default 25)")
    ap.add_argument("--p95-margin", type=float, default=40, help="allowed rise of the frame-time p95, %% (default 40)")
    ap.add_argument("--first-run", action="store_true",
                    help="fight in the new game's first run (day stage, three gift weapons), without the set-up")
    ap.add_argument("--no-cap", action="store_true", help="do not require the cap (for runs too short to reach it)")
    ap.add_argument("--work", default="")
    ap.add_argument("--retries", type=int, default=1,
                    help="times to play again when only the frame times rose (a busy machine, or the game?)")
    args = ap.parse_args()
    work = args.work or tempfile.mkdtemp(prefix="monster-cap-")
    for attempt in range(args.retries + 1):
        faults, slower = check(args, work)
        # Only the frame times rose: the machine may have been busy. The same battle again
        # (headless the very same game) tells; a game that slows down does so every time.
        if not faults or len(slower) < len(faults) or attempt == args.retries:
            break
        print("frame times rose and nothing else: the battle once more", flush=True)
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


def check(args, work):
    """Plays the battle once; returns its faults and, among them, the frame-time rises."""
    os.makedirs(work, exist_ok=True)
    data = os.path.join(work, "data")
    out = os.path.join(work, "states")
    # A new game each time: no save, no states of an earlier run.
    shutil.rmtree(data, ignore_errors=True)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    if args.first_run:
        args.scene = "day"
    level, enemy_max = last_row(SCENES[args.scene])
    cap = enemy_max + 1
    script = os.path.join(work, "battle.script")
    with open(script, "w") as f:
        # Headless the game runs on fast: 30 game seconds give time to read the last minute's
        # memory. In the window they would be 30 seconds of the wall clock.
        f.write(battle_script(out, args.scene, level, args.minutes, args.every, args.first_run, 2 if args.window else 30))
    frames_file = os.path.join(work, "frame-times.txt")
    if os.path.exists(frames_file):
        os.remove(frames_file)
    log_path = os.path.join(work, "game.log")
    cmd = [args.binary, "--seed", str(args.seed), "--data-dir", data, "--script", script, "--frame-times", frames_file]
    env = dict(os.environ)
    if args.window:
        env.setdefault("SDL_VIDEODRIVER", "offscreen")
        env.setdefault("SDL_AUDIODRIVER", "dummy")
    else:
        cmd += ["--headless", "--frame-time", str(args.frame_time)]
    print("monster_cap:", " ".join(cmd), flush=True)
    started = time.monotonic()
    log = open(log_path, "w")
    proc = subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT, env=env)
    # Resident memory and processor time when each game minute's last look is written.
    per_minute = max(1, int(round(60 / args.every)))
    total_looks = looks_in(args.minutes, args.every)

    def last_look(m):
        return min(per_minute, total_looks - (m - 1) * per_minute)

    rss, cpu = {}, {}
    start_cpu = None
    minute = 1

    def sample():
        nonlocal minute, start_cpu
        if start_cpu is None and os.path.exists(os.path.join(out, "start.json")):
            start_cpu = cpu_seconds(proc.pid)
        while os.path.exists(os.path.join(out, f"m{minute:03d}-{last_look(minute) - 1:02d}.json")):
            kb, c = rss_kb(proc.pid), cpu_seconds(proc.pid)
            if kb:
                rss[minute] = kb
            if c is not None:
                cpu[minute] = c
            minute += 1

    while proc.poll() is None:
        sample()
        time.sleep(0.005)
    log.close()
    wall = time.monotonic() - started
    faults = []
    if proc.returncode != 0:
        lines = open(log_path).read().strip().splitlines()
        faults.append(f"game exited {proc.returncode}: " + (lines[-1] if lines else "(no output)"))

    frame_us = frame_times(frames_file)

    def state(name):
        return read_state(out, name)

    start = state("start.json")
    bag = state("bag.json")
    if bag:
        worn = sum(1 for h in bag["bag"] if h["hole"] >= 11 and h["equip"])
        print(f"weapons worn: {worn}; stage {args.scene}, level {level}, cap {cap} monsters"
              f" (the spawner waits above {enemy_max})")
    if not start:
        faults.append("the battle did not start")
    minutes = []  # one dict per full game minute
    prev = start
    m = 1
    while start and (m - 1) * per_minute < total_looks:
        looks = [state(f"m{m:03d}-{j:02d}.json") for j in range(last_look(m))]
        if not all(looks):
            break
        last = looks[-1]
        run = sorted(frame_us[prev["frame"]:last["frame"]])
        row = {"minute": m, "frames": len(run), "p50": percentile(run, 50) / 1000, "p95": percentile(run, 95) / 1000,
               "p99": percentile(run, 99) / 1000, "max": (run[-1] if run else 0) / 1000,
               "rss": rss.get(m), "mon_lo": min(len(x["monsters"]) for x in looks),
               "mon_hi": max(len(x["monsters"]) for x in looks),
               "shots": max(x["projectiles"] for x in looks), "pickups": max(x["pickups"] for x in looks),
               "objects": last["counts"]["objects"],
               # The fewest seen in the minute: what comes and goes with the fight drops out,
               # what piles up raises it.
               "routines": min(x["counts"]["routines"] for x in looks),
               "tweens": min(x["counts"]["tweens"] for x in looks),
               "kills": last["model"]["DestroyNum"] - prev["model"]["DestroyNum"],
               "level": last["model"]["DiffLevel"], "dead": any(x["robot"].get("IsDie") for x in looks),
               "besides": min(x["counts"]["objects"] - len(x["monsters"]) for x in looks)}
        c0, c1 = cpu.get(m - 1, start_cpu), cpu.get(m)
        row["cpu"] = (c1 - c0) * 1000 / len(run) if c0 is not None and c1 is not None and run else None
        minutes.append(row)
        prev = last
        m += 1

    print(f"{'min':>3} {'frames':>6} {'p50ms':>6} {'p95ms':>6} {'p99ms':>6} {'maxms':>7} {'cpums':>6} {'rsskB':>8}"
          f" {'monsters':>8} {'shots':>5} {'pickups':>7} {'objects':>7} {'others':>6} {'routines':>8} {'tweens':>6} {'kills':>5}")
    for r in minutes:
        cpu_text = f"{r['cpu']:6.2f}" if r["cpu"] is not None else f"{'-':>6}"
        print(f"{r['minute']:>3} {r['frames']:>6} {r['p50']:6.2f} {r['p95']:6.2f} {r['p99']:6.2f} {r['max']:7.2f} {cpu_text}"
              f" {str(r['rss']):>8} {r['mon_lo']:>3}..{r['mon_hi']:<3} {r['shots']:>5} {r['pickups']:>7}"
              f" {r['objects']:>7} {r['besides']:>6} {r['routines']:>8} {r['tweens']:>6} {r['kills']:>5.0f}")

    wanted = (total_looks + per_minute - 1) // per_minute
    if start and len(minutes) < wanted:
        faults.append(f"only {len(minutes)} of {wanted} game minutes were played")
    for r in minutes:
        if r["dead"]:
            faults.append(f"minute {r['minute']}: the robot died")
        if r["minute"] >= 2 and r["kills"] <= 0:
            faults.append(f"minute {r['minute']}: no monster killed, the battle stood still")
        if r["level"] != level:
            faults.append(f"minute {r['minute']}: the level is {r['level']}, not {level}")
        # The spawner needs cap x its pace to fill the stage: the first minute may fall short.
        if not args.no_cap and r["minute"] >= 2 and r["mon_hi"] < cap:
            faults.append(f"minute {r['minute']}: at most {r['mon_hi']} monsters, the cap is {cap}")
    if not args.no_cap and len(minutes) == 1 and minutes[0]["mon_hi"] < cap:
        faults.append(f"at most {minutes[0]['mon_hi']} monsters in the minute, the cap is {cap}")

    settled = [r for r in minutes if r["minute"] >= args.settle]
    if len(settled) >= 3:
        base = settled[0]["rss"]
        top = max(r["rss"] or 0 for r in settled)
        if base:
            grew = (top - base) * 100.0 / base
            print(f"resident memory from minute {args.settle}: {base} kB, at most {top} kB ({grew:+.1f} %)")
            if grew > args.memory_margin:
                faults.append(f"resident memory grew {grew:.1f} % after minute {args.settle} ({base} to {top} kB)")
        # The game's own processor time per frame: on a shared machine the wall clock's frame
        # times rise whenever others are busy, the work a frame takes does not. A rise of the
        # wall's percentiles counts only where the work rose too (by half the margin).
        cpu_values = [r["cpu"] for r in settled]
        cpu_share = rise(cpu_values)[1] if all(v is not None for v in cpu_values) else None
        if cpu_share is not None:
            print(f"processor time per frame trend from minute {args.settle}: {cpu_share * 100:+.1f} %")
        for key, margin, floor in (("p50", args.p50_margin, 0.05), ("p95", args.p95_margin, 0.2)):
            total, share = rise([r[key] for r in settled])
            print(f"frame time {key} trend from minute {args.settle}: {total:+.3f} ms ({share * 100:+.1f} %)")
            # A rise under `floor` milliseconds is the machine's noise however large a share.
            worked = cpu_share is None or cpu_share * 100 > margin / 2
            if share * 100 > margin and total > floor and worked:
                faults.append(f"frame time {key} rose {share * 100:.1f} % ({total:+.3f} ms) over the battle")
        # What the scene holds besides the monsters at its fewest in each minute: effects,
        # projectiles and pickups come and go with the fight; what stays must not pile up.
        for key, name, share_limit, floor in (("besides", "objects besides the monsters", 0.10, 50),
                                              ("routines", "routines", 0.5, 10), ("tweens", "tweens", 0.5, 20)):
            values = [r[key] for r in settled]
            total, share = rise(values)
            print(f"{name}, fewest each minute from minute {args.settle}: {values[0]} .. {values[-1]} (trend {total:+.0f})")
            if share > share_limit and total > floor:
                faults.append(f"{name} piled up over the battle: {values}")
    print(f"{len(minutes)} game minutes at the cap, {len(frame_us)} frames in all, {wall:.0f} s wall, work folder {work}")
    return faults, [f for f in faults if f.startswith("frame time")]


if __name__ == "__main__":
    sys.exit(main())
