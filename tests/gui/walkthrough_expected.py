#!/usr/bin/env python3
"""Expected figures of the walk-through test (test_gui_walkthrough.cpp), worked out from the formulas
of the exposure statistics and the calculation steps, apart from the program's code.

Run it with python3; it prints every figure the test compares. The test does not run it: its output was
copied into the test as literals.
"""

import math
import re
from decimal import ROUND_HALF_UP, Decimal

# --- number texts ---------------------------------------------------------------------------------


def plain(x):
    """Up to 15 significant digits, '.' as the point."""
    s = '%.15g' % x
    return '0' if s == '-0' else s


def two(x):
    """The pattern "#.##": two decimals half away from zero, no leading 0, the point always there."""
    d = Decimal('%.15g' % abs(x)).quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)
    if d == 0:
        return '.'
    whole, frac = str(d).split('.')
    return ('-' if x < 0 else '') + ('' if whole == '0' else whole) + '.' + frac.rstrip('0')


def parse(text):
    """The lenient parse: blanks ignored, the number at the start, 0 for none."""
    m = re.match(r'[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?', text.replace(' ', ''))
    return float(m.group(0)) if m else 0.0


# --- exposure statistics --------------------------------------------------------------------------

FACTORS = {3: (0.7969, 0.1964), 4: (0.763, 0.228), 5: (0.7593, 0.2393), 6: (0.7477, 0.251)}
CLASSES = [(0.2357, 1.0026, 0.001), (0.2722, 0.994, 0.01), (0.3272, 0.9991, 0.1), (0.4342, 0.9986, 1),
           (0.6049, 1.002, 5)]


def geometric(series):
    """MG and GSD of a series (the deviation of the logarithms over n - 1; one value gives GSD 1)."""
    logs = [math.log(x) for x in series]
    n = len(logs)
    m = sum(logs) / n
    s = (sum(abs(m - v) ** 2 for v in logs) / (n - 1)) ** 0.5 if n > 1 else 0.0
    return math.exp(m), math.exp(s)


def calcula_mmp(series):
    mg, gsd = geometric(series)
    f = 1.0
    if len(series) in FACTORS:
        c, e = FACTORS[len(series)]
        f = max(1.0, c * math.exp(e * gsd))
    return mg * f, mg, gsd


def prob_superacion(ratio, gsd):
    if ratio <= 0:
        return 0.0
    for e, c, p in CLASSES:
        if c * ratio ** e > gsd:
            return p
    return 50.0


# --- the evaluation typed in the walk-through -------------------------------------------------------

COMPANY = {1: 'Metalúrgica Ñandú, S.L.', 4: 'Camino del Cerro 12', 6: 'Alcalá de Henares',
           8: '05/03/2024', 19: 'EV-2024/07'}

DAYS, TASKS = 3, 2
# (workday, task): hours, contaminants sampled 30', 15'; a task keeps its count on every workday.
PLAN = {(1, 1): (6, 2, 1), (1, 2): (2, 1, 1),
        (2, 1): (5, 1, 2), (2, 2): (3, 2, 0),
        (3, 1): (7, 2, 1), (3, 2): (1, 0, 2)}

# task: rows of (name, VLA-ED, VLA-EC, TM, Adit., unit); code 1 joins rows of both tasks.
AGENTS = {1: [('Tolueno', '192', '384', 30, 1, 'mg/m3'),
              ('Xileno', '221', '442', 30, 0, 'mg/m3'),
              ('Formaldehído', '0.37', '0.74', 15, 0, 'mg/m3')],
          2: [('Acetona', '1210', '0', 30, 1, 'ppm'),
              ('Estireno', '86', '172', 15, 1, 'mg/m3')]}

# workday: task: the typed samples of each row ("C1".. as typed).
SAMPLES = {
    1: {1: [['12.5', '18', '9.6'], ['40', '52.3'], ['0.35', '0.5', '0.28', '0.42']],
        2: [['300', '410', '280'], ['20', '172']]},
    2: {1: [['55', '61.2', '48', '70'], ['120', '98'], ['0.21', '0.15', '0.3', '0.18']],
        2: [['950', '1100'], ['60', '45', '72']]},
    3: {1: [['140', '210', '576', '95'], ['30', '25', '41'], ['0.5', '0.7', '0.6']],
        2: [['150', '90', '120'], ['12', '10']]},
}

INDEX_VERDICTS = {
    1: ('EXPOSICIÓN INFERIOR AL VALOR LÍMITE/10: SITUACIÓN SEGURA',
        'DEBE PROCEDERSE A LA VALORACIÓN DE DOS DÍAS MÁS'),
    2: ('EXPOSICIÓN INFERIOR AL VALOR LÍMITE/10: SITUACIÓN SEGURA', 'SE CONTINUA  CON EL PLAN DE MEDICIONES'),
    3: ('EXPOSICIÓN INFERIOR AL VALOR LÍMITE: SITUACIÓN SEGURA', 'PLAN DE MEDICIONES FINALIZADO'),
}
HIGH_INDEX = 'RIESGO INACEPTABLE DEBE PROCEDERSE A CORREGIR LA EXPOSICIÓN'
PROB_VERDICTS = (' BAJA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS',
                 ' SITUACIÓN DE INCERTIDUMBRE PARA EXPOSICIONES EN PERIODOS CORTOS',
                 'ALTA PROBABILIDAD DE SUPERAR EXPOSICIONES EN PERIODOS CORTOS')

TABLE = {}  # (global row, column 1..9) -> text


def workday(d):
    """One workday through the chain: validation of each task, additive index, short-term, conclusion."""
    rows = [(t, r) for t in range(1, TASKS + 1) for r in range(1, len(AGENTS[t]) + 1)]
    cell = {}
    for t, r in rows:
        name, ed, ec, tm, code, unit = AGENTS[t][r - 1]
        cell[t, r] = {'No': str(r), 'ED': plain(parse(ed)), 'EC': plain(parse(ec)), 'TM': str(tm),
                      'A+': str(code), 'C': SAMPLES[d][t][r - 1]}
    stats = {}
    # Task validation: MMP and index from the full-precision MMP and the stored limit.
    for t, r in rows:
        c = cell[t, r]
        mmp, mg, gsd = calcula_mmp([parse(x) for x in c['C']])
        stats[t, r] = (mg, gsd)
        hours = PLAN[d, t][0]
        c['MMP'] = two(mmp)
        c['Indice'] = two(hours * mmp / (parse(AGENTS[t][r - 1][1]) * 8))
    # Additive index: a running total re-read from the first member's cell; later members copy it.
    for code in range(1, 21):
        group = [(t, r) for t, r in rows if parse(cell[t, r]['A+']) == code]
        if not group:
            continue
        first = cell[group[0]]
        total = ''
        for m in group:
            total = plain(parse(cell[m]['Indice']) + parse(total))
        if parse(first['Indice']) == parse(total):
            total = first['Indice']
        for m in group:
            cell[m]['Indic.+'] = total
    for t, r in rows:
        cell[t, r]['MG'] = two(stats[t, r][0])
        cell[t, r]['GSD'] = two(stats[t, r][1])
        if parse(cell[t, r]['A+']) == 0:
            cell[t, r]['Indic.+'] = cell[t, r]['Indice']
    # Short-term evaluation, task by task; groups only within a task.
    short = {}

    def reference(c):
        return parse(c['EC']) if parse(c['EC']) != 0 else 3 * parse(c['ED'])

    def alone(t, r):
        c = cell[t, r]
        short[t, r] = {'EC+': plain(reference(c)), 'MG+': plain(parse(c['MG'])), 'GSD+': plain(parse(c['GSD']))}

    for t in range(1, TASKS + 1):
        task_rows = [r for tt, r in rows if tt == t]
        for r in task_rows:
            if parse(cell[t, r]['A+']) == 0:
                alone(t, r)
        for code in range(1, 10):
            group = [r for r in task_rows if parse(cell[t, r]['A+']) == code]
            if len(group) == 1:
                alone(t, group[0])
            elif len(group) > 1:
                s = sum(parse(cell[t, r]['MMP']) for r in group)
                w = sum(parse(cell[t, r]['MMP']) / reference(cell[t, r]) for r in group)
                series = []
                for j in range(6):
                    values = [parse(cell[t, r]['C'][j]) if j < len(cell[t, r]['C']) else 0 for r in group]
                    if any(v == 0 for v in values):
                        break
                    series.append(sum(values))
                mg, gsd = geometric(series)
                short[t, group[0]] = {'EC+': plain(s / w), 'MG+': plain(mg), 'GSD+': plain(gsd)}
                print(f'  day {d} task {t} group {code}: summed series {series}, S {s}, W {w}')
        for r in task_rows:
            e = short.get((t, r))
            if e:
                e['Prob.'] = plain(prob_superacion(parse(e['EC+']) / parse(e['MG+']), parse(e['GSD+'])))
    # Conclusion.
    largest = max(max(parse(cell[k]['Indice']), parse(cell[k]['Indic.+'])) for k in rows)
    prob = max(parse(e['Prob.']) for e in short.values())
    answer, mark = '', None
    for minutes, colour in ((30, '250, 0, 0'), (15, '255, 0, 0')):
        for t, r in rows:
            c = cell[t, r]
            if int(c['TM']) != minutes:
                continue
            limit = 3 * parse(c['ED']) if minutes == 30 else parse(c['EC'])
            for j, x in enumerate(c['C']):
                if parse(x) < limit:
                    answer = 'NO'
                else:
                    answer, mark = 'SI', (t, r, j + 1, colour)
                    break
            if mark:
                break
        if mark:
            break
    low, middle = INDEX_VERDICTS[d]
    index_verdict = low if largest <= 0.1 else middle if largest <= 1 else HIGH_INDEX
    prob_verdict = PROB_VERDICTS[0] if prob <= 0.1 else PROB_VERDICTS[1] if prob <= 5 else PROB_VERDICTS[2]
    for t, r in rows:
        g = 6 * (t - 1) + r
        TABLE[g, 2] = AGENTS[t][r - 1][0]
        TABLE[g, 2 + d] = plain(parse(cell[t, r]['Indic.+']))
        if (t, r) in short:
            TABLE[g, 6 + d] = plain(parse(short[t, r]['Prob.']))

    def q(text):
        return '"' + text + '"'

    print(f'Workday {d}: MMP, Indice, Indic.+, MG, GSD, EC+, MG+, GSD+, Prob. of (task, row)')
    for t, r in rows:
        c = cell[t, r]
        e = short.get((t, r), {})
        texts = [c[k] for k in ('MMP', 'Indice', 'Indic.+', 'MG', 'GSD')]
        texts += [e.get(k, '') for k in ('EC+', 'MG+', 'GSD+', 'Prob.')]
        print(f'    {{{t}, {r}, {{' + ', '.join(q(x) for x in texts) + '}},')
    print(f'  Text7 {q(answer)}, mark (task, row, sample, colour) {mark}')
    print(f'  Text2 {q(plain(largest))}, Text5 {q(index_verdict)}')
    print(f'  Text4 {q(plain(prob))}, Text6 {q(prob_verdict)}')

for day in range(1, DAYS + 1):
    workday(day)

print('Final table: row, name, I1, I2, I3, IG, P1, P2, P3')
for t in range(1, TASKS + 1):
    for r in range(1, len(AGENTS[t]) + 1):
        g = 6 * (t - 1) + r
        i = [parse(TABLE.get((g, 2 + d), '')) for d in (1, 2, 3)]
        ig = plain((i[0] * i[1] * i[2]) ** (1.0 / 3.0)) if all(v > 0 for v in i) else '----'
        texts = [TABLE[g, 2]] + [TABLE.get((g, c), '----') for c in (3, 4, 5)] + [ig]
        texts += [TABLE.get((g, c), '----') for c in (7, 8, 9)]
        print(f'    {{{g}, {{' + ', '.join('"' + x + '"' for x in texts) + '}},')
