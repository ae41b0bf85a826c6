#!/usr/bin/env python3
"""Whole-process cost of bobinix-cli, as a point-of-sale system pays it when
it calls the tool once per receipt: CPU time (user + system), wall time, peak
memory and page faults, medians of many runs, against our targets, beside
what an empty C and an empty C++ program cost on the same machine.

    bench/process/run.py [--cli PATH] [--runs N]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIXTURES = os.path.join(ROOT, "tests", "fixtures")


def repeat_items(sample_path, count):
    """The sample with its first item repeated `count` times, numbered."""
    with open(sample_path, encoding="latin-1") as f:
        sample = f.read()
    start = sample.index("<det nItem=")
    end = sample.index("</det>", start) + len("</det>")
    body = sample[sample.index(">", start) + 1:end]
    items = "".join(f'<det nItem="{n}">{body}' for n in range(1, count + 1))
    rest = sample[end:]
    # Drop the sample's other items: the totals stay the sample's own.
    while rest.lstrip().startswith("<det nItem="):
        rest = rest[rest.index("</det>") + len("</det>"):]
    return sample[:start] + items + rest


def run_once(launcher, argv):
    result = subprocess.run([launcher] + argv, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{' '.join(argv)} falhou ({result.returncode}): {result.stderr}")
    cpu, wall, rss, faults = (int(field) for field in result.stdout.split()[-4:])
    return {"cpu": cpu / 1000, "wall": wall / 1000, "rss": rss / 1024, "faults": faults}


def measure(launcher, argv, runs):
    samples = [run_once(launcher, argv) for _ in range(runs)]
    return {key: statistics.median(s[key] for s in samples) for key in samples[0]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default=os.path.join(ROOT, "build", "release", "src", "cli", "bobinix-cli"))
    parser.add_argument("--runs", type=int, default=101)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        launcher = os.path.join(work, "measure")
        subprocess.run(["cc", "-O2", "-o", launcher, os.path.join(os.path.dirname(__file__), "measure.c")],
                       check=True)
        cfe = os.path.join(work, "cfe-100.xml")
        nfce = os.path.join(work, "nfce-990.xml")
        port = "FILE:" + os.path.join(work, "saida.prn")
        with open(cfe, "w", encoding="latin-1") as f:
            f.write(repeat_items(os.path.join(FIXTURES, "sat", "cfe-0.07-prod-desconto-item-debito.xml"), 100))
        with open(nfce, "w", encoding="latin-1") as f:
            f.write(repeat_items(os.path.join(FIXTURES, "nfce", "nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml"), 990))

        # What any program costs to start here: the floor under our figures.
        floors = []
        for name, source, compiler in (("programa C vazio", "int main(void){return 0;}\n", "cc"),
                                       ("programa C++ vazio", "#include <iostream>\nint main(){}\n", "c++")):
            path = os.path.join(work, "vazio-" + compiler)
            subprocess.run([compiler, "-O2", "-x", "c" if compiler == "cc" else "c++", "-o", path, "-"],
                           input=source, text=True, check=True)
            floors.append((name, [path], None, None))

        # (name, command, CPU target in ms, peak memory target in MB or None)
        cases = floors + [
            ("--help", [args.cli, "--help"], 5, None),
            ("CF-e 100 itens", [args.cli, "cfe", cfe, "--port", port], 10, None),
            ("NFC-e 990 itens", [args.cli, "nfce", nfce, "--port", port], 30, 20),
        ]
        print(f"{'caso':<18}{'CPU ms':>9}{'meta':>7}{'parede ms':>11}{'pico MB':>9}{'meta':>6}{'faltas':>8}")
        missed = 0
        for name, argv, cpu_target, rss_target in cases:
            m = measure(launcher, argv, args.runs)
            if cpu_target is None:
                print(f"{name:<18}{m['cpu']:>9.2f}{'':>7}{m['wall']:>11.2f}{m['rss']:>9.1f}{'':>6}"
                      f"{m['faults']:>8.0f}  (base da máquina)")
                continue
            ok = m["cpu"] < cpu_target and (rss_target is None or m["rss"] < rss_target)
            missed += not ok
            print(f"{name:<18}{m['cpu']:>9.2f}{'<' + str(cpu_target):>7}{m['wall']:>11.2f}"
                  f"{m['rss']:>9.1f}{'<' + str(rss_target) if rss_target else '':>6}"
                  f"{m['faults']:>8.0f}  {'ok' if ok else 'ACIMA DA META'}")
        print(f"medianas de {args.runs} execuções; {args.cli}")
        sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()
