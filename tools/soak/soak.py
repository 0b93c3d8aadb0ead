#!/usr/bin/env python3
"""Long scripted play of the whole game loop, headless, watched for growth.

Writes a script that plays run after run (walk, fight, die, result screen with each ad
outcome in turn, bag buys, merge, check-in and wheel on advancing dates, next run by day or
night), plays it with `robot-arena --script`, samples the process's resident memory at every
simulated minute and prints per run: frame-time percentiles, what the scene holds between
runs, and whether the banked gold and the save file agree. Exits 1 on any fault found.
"""
import argparse
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time

from proc_stats import rss_kb, percentile, frame_times, read_state

OUTCOMES = ["reward", "close", "fail", "nofill"]


def loop_script(i, out):
    """One pass of the loop; `i` picks the ad outcome, the walking angle, the scene and the date."""
    outcome = OUTCOMES[i % len(OUTCOMES)]
    day = datetime.datetime(2027, 1, 3, 9, 0) + datetime.timedelta(days=i)
    angle = (i * 73) % 360
    card = "TipManager/{}/CardRim/Card/{}"
    s = [f"# run {i}: ads {outcome}",
         f"clock {day.strftime('%Y-%m-%dT%H:%M:%S')}+08:00",
         f"ads {outcome}",
         "wait-until model.GameStage==GamePlaying 30s", "wait-until LoadTip.active==false 15s",
         f"state {out}/run{i}-start.json",
         f"joystick {angle}", "wait 6s", f"joystick {(angle + 150) % 360}", "wait 6s", "joystick off",
         "wait 8s",
         f"state {out}/run{i}-fight.json",
         # Low on energy the robot soon dies; a healing weapon may keep it up a while, so
         # the energy is pressed down again until it does.
         *[x for _ in range(8) for x in ("set EnergyHP 1", "wait 4s")],
         "wait-until robot.IsDie==true 120s",
         "wait-until GameOverView/Screen.active 5s",
         "wait 4s",
         f"state {out}/run{i}-over.json"]
    if outcome == "nofill":
        s += ["tap GameOverView/Screen/Card/GiveUpBtn", "wait 3s"]
    else:
        # Rewarded, the ad banks the run's gold times the needle; closed early or failing,
        # the player gives up after it.
        s += ["tap GameOverView/Screen/Card/AdBtn", "wait 5.5s", "try tap AdCard/CloseBtn", "wait 2s",
              "try tap GameOverView/Screen/Card/GiveUpBtn", "wait 3s"]
    # A full-screen ad may follow the result screen.
    s += ["try tap AdCard/CloseBtn", "wait 1s",
          "wait-until BagWin.active 10s",
          f"state {out}/run{i}-bag.json",
          "set Money 3000",
          # Every fifth loop a merge brings the lucky-merge offer; otherwise none comes.
          f"set FusionCount {13 if i % 5 == 4 else 0}",
          "try tap BuyEquipBtn", "wait 1s"]
    for tip in ("UnLockHoleTip", "GoldBoxTip", "AddTimeTip"):
        s += [f"try tap {card.format(tip, 'ReturnBtn')}", f"try tap {card.format(tip, 'CloseBtn')}"]
    s += ["wait 1s",
          # Merges where two of a kind meet, moves and swaps elsewhere; one item is worn.
          *[x for a, b in ((1, 2), (3, 4), (1, 3), (2, 4), (1, 4), (2, 3)) for x in
            (f"try drag BagItem{a}/Equip BagItem{b}", "wait 0.5s")],
          f"try drag BagItem2/Equip BagItem{11 + i % 6}", "wait 1s",
          "try drag BagItem12/Equip BagItem14", "wait 1s",
          f"try tap {card.format('FusionRewardTip', 'ReturnBtn')}", "wait 1s",
          f"state {out}/run{i}-merged.json",
          # Check-in and the wheel on this loop's date.
          "tap BagWin/ClockInBtn", "wait 2s",
          f"try tap {card.format('ClockInTip', 'GetBtn')}", "wait 2s",
          f"try tap {card.format('ClockInTip', 'CloseBtn')}", "wait 1s",
          "tap BagWin/DrawBtn", "wait 2s",
          f"try tap {card.format('DrawTip', 'SpinBtn')}", "wait 8s",
          f"try tap {card.format('DrawTip', 'ReturnBtn')}", "wait 1s"]
    for tip in ("UnLockHoleTip", "GoldBoxTip", "FusionRewardTip"):
        s += [f"try tap {card.format(tip, 'ReturnBtn')}"]
    s += [f"state {out}/run{i}-tips.json",
          "wait 1s", "tap BagWin/GoBtn", "wait 2s"]
    # Night opens from the fourth loop on; odd loops play it.
    if i == 3:
        s += ["set IsLockNight false"]
    s += ["try tap LevelChooseView/Screen/" + ("RightBtn" if i % 2 == 1 and i >= 3 else "LeftBtn"), "wait 1s",
          "tap LevelChooseView/Screen/PlayBtn", "wait 1s"]
    return s


def build_script(loops, out):
    lines = []
    for i in range(loops):
        lines += loop_script(i, out)
    lines.append("quit")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", required=True)
    ap.add_argument("--loops", type=int, default=0, help="passes of the loop (default: enough for --minutes)")
    ap.add_argument("--minutes", type=float, default=60, help="game minutes to play when --loops is not given")
    ap.add_argument("--frame-time", type=float, default=1 / 60)
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--work", default="")
    ap.add_argument("--write-script", default="", help="only write the loop's script here, with {out} for the state folder")
    args = ap.parse_args()

    if args.write_script:
        with open(args.write_script, "w") as f:
            f.write("# The whole loop again and again, written by tools/soak/soak.py --loops %d\n" % args.loops)
            f.write(build_script(args.loops, "{out}"))
        return 0
    work = args.work or tempfile.mkdtemp(prefix="soak-")
    os.makedirs(work, exist_ok=True)
    data = os.path.join(work, "data")
    out = os.path.join(work, "states")
    frames_file = os.path.join(work, "frame-times.txt")
    # A new game each time (make soak reuses its folder): no save, no states and no frame
    # times of an earlier soak, whose frames would be taken for this one's minutes.
    shutil.rmtree(data, ignore_errors=True)
    shutil.rmtree(out, ignore_errors=True)
    if os.path.exists(frames_file):
        os.remove(frames_file)
    os.makedirs(out)
    loops = args.loops or max(1, int(args.minutes * 60 / 45))
    script = os.path.join(work, "soak.script")
    with open(script, "w") as f:
        f.write(build_script(loops, out))
    log = open(os.path.join(work, "game.log"), "w")
    cmd = [args.binary, "--headless", "--seed", str(args.seed), "--data-dir", data, "--script", script,
           "--frame-time", str(args.frame_time), "--frame-times", frames_file]
    print("soak:", " ".join(cmd), flush=True)
    proc = subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT)
    # Resident memory each simulated minute: the frame count is read from the frame-time file.
    frames_per_minute = int(round(60 / args.frame_time))
    rss = []  # (minute, kB)
    next_minute = 1
    n, seen = 0, 0
    while proc.poll() is None:
        try:
            with open(frames_file, "rb") as f:
                f.seek(seen)
                chunk = f.read()
            seen += len(chunk)
            n += chunk.count(b"\n")
        except OSError:
            pass
        while n >= next_minute * frames_per_minute:
            kb = rss_kb(proc.pid)
            if kb:
                rss.append((next_minute, kb))
            next_minute += 1
        time.sleep(0.05)
    log.close()
    faults = []
    if proc.returncode != 0:
        faults.append(f"game exited {proc.returncode}: " + open(os.path.join(work, "game.log")).read().strip().splitlines()[-1])

    frame_us = frame_times(frames_file)

    def state(name):
        return read_state(out, name)

    print(f"{'run':>4} {'ads':>7} {'frames':>7} {'p50ms':>6} {'p95ms':>6} {'p99ms':>6} {'maxms':>6}"
          f" {'objects':>7} {'routines':>8} {'tweens':>6} {'monsters':>8} {'shots':>5} {'pickups':>7} {'Money':>7} {'saved':>7}")
    between = []
    for i in range(loops):
        start, over, bag = state(f"run{i}-start.json"), state(f"run{i}-over.json"), state(f"run{i}-bag.json")
        if not (start and bag):
            faults.append(f"run {i} did not reach the bag")
            break
        run = sorted(frame_us[start["frame"]:bag["frame"]])
        c = bag["counts"]
        between.append(start["counts"]["objects"])
        saved = (bag.get("saved") or {}).get("Money")
        money = bag["model"]["Money"]
        if saved != money:
            faults.append(f"run {i}: banked gold {money} but the save holds {saved}")
        if over:
            # The run's gold is what the result screen found plus any gold still lying on the
            # stage that the robot's pick-up range collects afterwards (it does, also dead).
            banked = money - over["model"]["Money"]
            found, lying = over["model"]["NowMoney"], over.get("pickupGold", 0)
            if banked < found:
                faults.append(f"run {i}: banked {banked} gold of the run's {found}")
            elif OUTCOMES[i % 4] != "reward" and banked > found + lying:
                faults.append(f"run {i}: banked {banked} gold without an ad, the run had {found} and {lying} on the stage")
        print(f"{i:>4} {OUTCOMES[i % 4]:>7} {len(run):>7} {percentile(run, 50) / 1000:6.2f} {percentile(run, 95) / 1000:6.2f}"
              f" {percentile(run, 99) / 1000:6.2f} {(run[-1] if run else 0) / 1000:6.2f}"
              f" {c['objects']:>7} {c['routines']:>8} {c['tweens']:>6} {len(bag['monsters']):>8} {bag['projectiles']:>5}"
              f" {bag['pickups']:>7} {money:>7} {str(saved):>7}")
        if start["monsters"] or start["projectiles"] or start["pickups"]:
            faults.append(f"run {i}: monsters, projectiles or pickups left over from the run before")
    print("resident memory per simulated minute (kB):")
    print("  " + " ".join(f"{m}:{kb}" for m, kb in rss))
    if len(rss) >= 4:
        settled = [kb for m, kb in rss[len(rss) // 4:]]
        lo, hi = min(settled), max(settled)
        print(f"  after the first quarter: {lo}..{hi} kB ({(hi - lo) * 100.0 / lo:.1f} %)")
        if hi > lo * 1.05:
            faults.append(f"resident memory grew {(hi - lo) * 100.0 / lo:.1f} % after the first quarter")
    # The first runs fill the bag and mount weapons, each item a few objects more; from
    # then on what the scene holds between runs must not creep up.
    if len(between) >= 8:
        q = len(between) // 4
        second, last = between[q:2 * q], between[-q:]
        a, b = sum(second) / len(second), sum(last) / len(last)
        print(f"objects between runs: {min(between)}..{max(between)}, second quarter {a:.0f} on average, last {b:.0f}")
        if b > a * 1.03:
            faults.append(f"objects between runs grew from {a:.0f} to {b:.0f} on average")
    print(f"game time {len(frame_us) * args.frame_time / 60:.1f} min, {len(frame_us)} frames, work folder {work}")
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
