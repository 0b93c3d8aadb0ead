"""What the long checks read of a running game process, and the percentiles they report."""
import json
import os


def rss_kb(pid):
    """Resident memory of the process in kB, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


def cpu_seconds(pid):
    """User and system time of the process so far."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except (OSError, IndexError, ValueError):
        return None


def percentile(sorted_values, q):
    """The q-th percentile (0 to 100) of values sorted ascending; 0 for none."""
    if not sorted_values:
        return 0.0
    k = min(len(sorted_values) - 1, max(0, int(round(q / 100.0 * (len(sorted_values) - 1)))))
    return sorted_values[k]


def frame_times(path):
    """The frame times in microseconds the game wrote with --frame-times; none without the file."""
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [int(x) for x in f if x.strip()]


def read_state(folder, name):
    """A state file the script wrote, parsed; None when it is missing or cut short."""
    try:
        with open(os.path.join(folder, name)) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None
