#!/usr/bin/env python3
"""The daily check-in and the lucky wheel while the device clock jumps.

Each episode starts a new game, plays to the bag and then, step after step, sets the UTC
clock forward or back by hours or days (or to just before 00:00 UTC), in a time zone picked
from several, and opens the check-in and the wheel, claiming and spinning what it can, free
and by ad. Some steps move the clock again while a pop-up is open, an ad is showing or the
wheel is turning. A state file is written after every action; the checks then read them in
order:

- no reward twice a day: each track's claims (check-in free and ad, wheel free and ad) fall
  on strictly later UTC dates of the clock, one day of the track per claim;
- no day skipped: a check-in track's claimed days are always days 1..k, and a track whose
  last claim lies on an earlier UTC date offers day k + 1 when the pop-up opens; a track
  claimed today or on a later date (the clock set back) offers nothing;
- no countdown negative: every countdown shown reads HH:MM:SS, and one shown as the pop-up
  opens is the time to the next claim.

Exits 1 on any fault found.
"""
import argparse
import concurrent.futures
import datetime
import json
import os
import random
import re
import subprocess
import sys
import tempfile

DAY = 86400
ZONES = ["+08:00", "-05:00", "+05:45", "-10:00", "+14:00", "+00:00", "-03:30", "+09:00"]
CARD = "{}/CardRim/Card/{}"
CHECK_IN_GOLD_DAYS = {1, 3, 5}  # free track days that pay gold; the others give equipment


def day_of(t):
    return t // DAY


def clock_line(utc, zone):
    sign = -1 if zone[0] == "-" else 1
    offset = sign * (int(zone[1:3]) * 3600 + int(zone[4:6]) * 60)
    local = datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=utc + offset)
    return f"clock {local.strftime('%Y-%m-%dT%H:%M:%S')}{zone}"


def jump(rng, utc):
    """A new clock time: forward or back by hours or days, or to just before 00:00 UTC."""
    kind = rng.choice(["hours+", "hours-", "days+", "days-", "midnight", "midnight", "next-day"])
    if kind == "hours+":
        return kind, utc + rng.randint(1, 23) * 3600 + rng.randint(0, 3599)
    if kind == "hours-":
        return kind, utc - rng.randint(1, 23) * 3600 - rng.randint(0, 3599)
    if kind == "days+":
        return kind, utc + rng.randint(1, 3) * DAY + rng.randint(-3600, 3600)
    if kind == "days-":
        return kind, utc - rng.randint(1, 3) * DAY + rng.randint(-3600, 3600)
    if kind == "next-day":
        return kind, (day_of(utc) + 1) * DAY + rng.randint(60, 20 * 3600)
    # 20 s before 00:00 UTC: the step's own actions cross midnight.
    return kind, (day_of(utc) + 1) * DAY - 20


def episode_script(rng, steps, out):
    """The script of one episode, and what it does (for the report)."""
    utc = 1798761600 + rng.randint(0, 400) * DAY + rng.randint(0, DAY - 1)  # from 2027-01-01
    zone = rng.choice(ZONES)
    s = [clock_line(utc, zone), "ads reward",
         "wait-until LoadTip.active==false 15s",
         # The first run ends at once: the robot falls to the first hit.
         "set EnergyHP 1", "wait-until robot.IsDie==true 120s",
         "wait-until GiveUpBtn.active 10s", "tap GiveUpBtn",
         "wait-until BagWin.active 10s", "wait 2s", "try tap AdCard/CloseBtn",
         "wait-until model.RewardedADIsLoad==true 20s", "wait 1s"]
    kinds = []
    for n in range(steps):
        kind, utc = jump(rng, utc)
        zone = rng.choice(ZONES)
        # Where, if anywhere, the clock moves again inside this step.
        during = rng.choice([None, None, "ci-open", "ci-ad", "dw-spin", "dw-ad"])
        kinds.append(kind + (f"/{during}" if during else ""))
        p = f"{out}/s{n:03d}"

        def again():
            # Half the time back to the day before, onto the date the last claims were
            # likely made; otherwise any jump.
            nonlocal utc
            if rng.random() < 0.5:
                utc -= DAY - rng.randint(-3600, 3600)
            else:
                _, utc = jump(rng, utc)
            return [clock_line(utc, rng.choice(ZONES)), f"state {p}-moved.json"]

        s += [f"# step {n}: {kind}" + (f", again during {during}" if during else ""),
              clock_line(utc, zone), "wait 0.5s",
              # Two of a kind merge, others move; storage items go onto the mounts, so
              # equipment rewards find a free hole now and then.
              *[x for a, b in ((1, 2), (3, 4), (1, 3), (2, 4)) for x in
                (f"try drag BagItem{a}/Equip BagItem{b}", "wait 0.3s")],
              f"try drag BagItem{1 + n % 4}/Equip BagItem{11 + n % 6}", "wait 0.5s",
              "try tap " + CARD.format("SystemTip", "CloseBtn"),
              "try tap BagWin/ClockInBtn", "wait 0.5s", f"state {p}-ci-open.json"]
        if during == "ci-open":
            s += again()
        s += ["try tap " + CARD.format("ClockInTip", "GetBtn"), "wait 0.5s", f"state {p}-ci-get.json",
              "try tap " + CARD.format("ClockInTip", "AdBtn"), "wait 2s"]
        if during == "ci-ad":
            s += again()
        s += ["wait 3s", "try tap AdCard/CloseBtn", "wait 0.5s", f"state {p}-ci-ad.json",
              "try tap " + CARD.format("ClockInTip", "CloseBtn"), "wait 1s",
              "try tap BagWin/DrawBtn", "wait 0.5s", f"state {p}-dw-open.json",
              "try tap " + CARD.format("DrawTip", "SpinBtn"), "wait 2s"]
        if during == "dw-spin":
            s += again()
        s += ["wait 7s", f"state {p}-dw-spin.json",
              "try tap " + CARD.format("DrawTip", "AdSpinBtn"), "wait 2s"]
        if during == "dw-ad":
            s += again()
        s += ["wait 11s", "try tap AdCard/CloseBtn", "wait 0.5s", f"state {p}-dw-ad.json",
              "try tap " + CARD.format("DrawTip", "ReturnBtn"), "wait 1s"]
        for tip in ("UnLockHoleTip", "GoldBoxTip", "FusionRewardTip", "SystemTip"):
            s += ["try tap " + CARD.format(tip, "ReturnBtn"), "try tap " + CARD.format(tip, "CloseBtn")]
        s += ["wait 1s"]
    s.append("quit")
    return "\n".join(s) + "\n", kinds


def pressable(state, tip, button):
    return any(b.endswith(CARD.format(tip, button)) for b in state["buttons"])


def free_hole(state):
    return any(h["hole"] <= 10 and h["state"] == 0 for h in state["bag"])


def claimed_days(track):
    return sorted(int(d) for d, v in track.items() if v == 3)


def parse_countdown(text):
    m = re.fullmatch(r"(\d\d+):(\d\d):(\d\d)", text)
    return None if not m else int(m[1]) * 3600 + int(m[2]) * 60 + int(m[3])


def is_today(claim, utc):
    return claim > utc or day_of(claim) == day_of(utc)


def check(states):
    """Faults found in one episode's states, read in the order they were written; and the
    number of claims made on each track."""
    faults = []
    claims = {"CommonClockInTime": 0, "AdClockInTime": 0, "CommonDrawTime": 0, "AdDrawTime": 0}
    prev = None
    moved_in_step = False
    for name, s in states:
        where = f"{name} (clock {datetime.datetime.utcfromtimestamp(s['utc']).isoformat()}Z)"
        if name.endswith("-ci-open.json"):
            moved_in_step = False
        if name.endswith("-moved.json"):
            moved_in_step = True
        m = s["model"]
        for field in claims:
            before = prev["model"][field] if prev else 0
            if m[field] != before:
                claims[field] += 1
                if abs(m[field] - s["utc"]) > 60 and not moved_in_step:
                    faults.append(f"{where}: {field} {m[field]} is not the clock's time")
                if before and day_of(m[field]) <= day_of(before):
                    faults.append(f"{where}: {field} claimed again on "
                                  f"{datetime.datetime.utcfromtimestamp(m[field]).date()} after a claim on "
                                  f"{datetime.datetime.utcfromtimestamp(before).date()}")
        for track, field in (("common", "CommonClockInTime"), ("ad", "AdClockInTime")):
            days = claimed_days(s["checkIn"][track])
            if days != list(range(1, len(days) + 1)):
                faults.append(f"{where}: {track} check-in claimed days {days}, not the first {len(days)}")
            if prev:
                before = len(claimed_days(prev["checkIn"][track]))
                grew = len(days) - before
                changed = m[field] != prev["model"][field]
                if grew != (1 if changed else 0):
                    faults.append(f"{where}: {track} check-in went from {before} to {len(days)} days claimed"
                                  f" with {'one claim' if changed else 'no claim'}")
        for button, text in s.get("countdowns", {}).items():
            v = parse_countdown(text)
            if v is None:
                faults.append(f"{where}: {button} countdown reads '{text}'")
        open_now = s["screens"].get("ClockInTip", False)
        if name.endswith("-ci-open.json") and open_now and day_of(s["utc"]) == day_of(s["utc"] - 1):
            for track, field, button in (("common", "CommonClockInTime", "GetBtn"), ("ad", "AdClockInTime", "AdBtn")):
                days = claimed_days(s["checkIn"][track])
                done = len(days) == 7
                due = not done and not is_today(m[field], s["utc"])
                if pressable(s, "ClockInTip", button) != due:
                    faults.append(f"{where}: {track} check-in {'can' if not due else 'cannot'} be claimed"
                                  f" (last claim {m[field]}, {len(days)} days claimed)")
                offered = sorted(int(d) for d, v in s["checkIn"][track].items() if v == 2)
                if due and offered != [len(days) + 1]:
                    faults.append(f"{where}: {track} check-in offers days {offered} after {len(days)} claimed")
                if not due and not done:
                    shown = s.get("countdowns", {}).get(button)
                    want = day_of(max(s["utc"], m[field])) * DAY + DAY - s["utc"]
                    v = parse_countdown(shown) if shown else None
                    if v is None or abs(v - want) > 2:
                        faults.append(f"{where}: {track} check-in countdown {shown!r}, {want} s to the next claim")
        if name.endswith("-dw-open.json") and s["screens"].get("DrawTip", False) and day_of(s["utc"]) == day_of(s["utc"] - 1):
            free = not is_today(m["CommonDrawTime"], s["utc"])
            ad = not is_today(m["AdDrawTime"], s["utc"])
            if pressable(s, "DrawTip", "SpinBtn") != free:
                faults.append(f"{where}: the free spin {'cannot' if free else 'can'} be taken")
            if pressable(s, "DrawTip", "AdSpinBtn") != (ad and not free):
                faults.append(f"{where}: the ad spin {'can' if not (ad and not free) else 'cannot'} be taken")
        prev = s
    return faults, claims


def check_claims_made(states):
    """A free check-in that was due when the pop-up opened is claimed by the press, unless the
    clock moved in between or its equipment finds no free hole."""
    faults = []
    by_name = dict(states)
    for name, s in states:
        if not name.endswith("-ci-open.json") or not s["screens"].get("ClockInTip", False):
            continue
        get = by_name.get(name.replace("-ci-open", "-ci-get"))
        if not get or name.replace("-ci-open", "-moved") in by_name:
            continue
        m = s["model"]
        days = claimed_days(s["checkIn"]["common"])
        due = len(days) < 7 and not is_today(m["CommonClockInTime"], s["utc"])
        fits = (len(days) + 1) in CHECK_IN_GOLD_DAYS or free_hole(s)
        if due and fits and get["model"]["CommonClockInTime"] == m["CommonClockInTime"]:
            faults.append(f"{name}: the free check-in was due and the press claimed nothing")
    return faults


def run_episode(args, e):
    rng = random.Random(args.seed * 1000 + e)
    work = os.path.join(args.work, f"episode{e:02d}")
    out = os.path.join(work, "states")
    os.makedirs(out, exist_ok=True)
    for f in os.listdir(out):
        os.remove(os.path.join(out, f))
    text, kinds = episode_script(rng, args.steps, out)
    script = os.path.join(work, "clock.script")
    with open(script, "w") as f:
        f.write(text)
    data = os.path.join(work, "data")
    if os.path.isdir(data):
        for f in os.listdir(data):
            os.remove(os.path.join(data, f))
    cmd = [args.binary, "--headless", "--seed", str(args.seed + e), "--data-dir", data, "--script", script,
           "--frame-time", str(args.frame_time)]
    with open(os.path.join(work, "game.log"), "w") as log:
        rc = subprocess.call(cmd, stdout=log, stderr=subprocess.STDOUT)
    faults = []
    if rc != 0:
        with open(os.path.join(work, "game.log")) as f:
            faults.append(f"game exited {rc}: " + (f.read().strip().splitlines() or [""])[-1])
    states = []
    for n in os.listdir(out):
        with open(os.path.join(out, n)) as f:
            states.append((n, json.load(f)))
    states.sort(key=lambda ns: ns[1]["frame"])  # in the order they were written
    found, claims = check(states)
    faults += found + check_claims_made(states)
    return e, kinds, claims, len(states), faults


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", required=True)
    ap.add_argument("--episodes", type=int, default=16, help="new games, each with its own data folder")
    ap.add_argument("--steps", type=int, default=14, help="clock jumps per game")
    ap.add_argument("--workers", type=int, default=max(1, min(8, (os.cpu_count() or 2) - 1)))
    ap.add_argument("--frame-time", type=float, default=1 / 30)
    ap.add_argument("--seed", type=int, default=11)
    ap.add_argument("--work", default="")
    args = ap.parse_args()
    args.work = args.work or tempfile.mkdtemp(prefix="clock-jumps-")
    print(f"clock jumps: {args.episodes} games of {args.steps} steps, work folder {args.work}", flush=True)
    totals = {"CommonClockInTime": 0, "AdClockInTime": 0, "CommonDrawTime": 0, "AdDrawTime": 0}
    faults, steps = [], 0
    with concurrent.futures.ThreadPoolExecutor(args.workers) as pool:
        for e, kinds, claims, n, found in pool.map(lambda e: run_episode(args, e), range(args.episodes)):
            steps += len(kinds)
            for k in totals:
                totals[k] += claims[k]
            print(f"game {e:>2}: {n:>4} states; claims: check-in {claims['CommonClockInTime']} free"
                  f" {claims['AdClockInTime']} ad, wheel {claims['CommonDrawTime']} free {claims['AdDrawTime']} ad;"
                  f" {len(found)} faults; jumps {' '.join(kinds)}", flush=True)
            faults += [f"game {e}: {f}" for f in found]
    print(f"{steps} steps; claims: check-in {totals['CommonClockInTime']} free {totals['AdClockInTime']} ad,"
          f" wheel {totals['CommonDrawTime']} free {totals['AdDrawTime']} ad")
    for f in faults:
        print("FAULT:", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
