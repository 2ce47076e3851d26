# SPDX-FileCopyrightText: 2026 Dorvell developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

'''A stand-in for the user's systemd manager on a session bus: the Version property and the
transient units, as far as a program that keeps a wake-up timer uses them.

Every StartTransientUnit and StopUnit is recorded, and ListUnitsByPatterns lists the timers by
their names' patterns; Timers() lists the timers that are loaded now, one
"name|OnCalendar|WakeSystem|AccuracyUSec|service's ExecStart" a line, the way a test reads what
would wake the computer.
Parameters: {"version": "254"}.
'''

import fnmatch

import dbus
import dbus.service

BUS_NAME = 'org.freedesktop.systemd1'
MAIN_OBJ = '/org/freedesktop/systemd1'
MAIN_IFACE = 'org.freedesktop.systemd1.Manager'
SYSTEM_BUS = False


def load(mock, parameters):
    mock.timers = {}
    mock.next_job = 1
    mock.AddProperties(MAIN_IFACE, {'Version': dbus.String(parameters.get('version', '254'))})


def _job(self):
    path = f'{MAIN_OBJ}/job/{self.next_job}'
    self.next_job += 1
    return dbus.ObjectPath(path)


@dbus.service.method(MAIN_IFACE, in_signature='ssa(sv)a(sa(sv))', out_signature='o')
def StartTransientUnit(self, name, mode, properties, aux):
    name = str(name)
    if name in self.timers:
        raise dbus.exceptions.DBusException(f'Unit {name} already exists.',
                                            name='org.freedesktop.systemd1.UnitExists')
    if not name.endswith('.timer'):
        raise dbus.exceptions.DBusException('only timers here',
                                            name='org.freedesktop.DBus.Error.InvalidArgs')
    props = {str(k): v for k, v in properties}
    calendar = [str(expression) for base, expression in props.get('TimersCalendar', []) if base == 'OnCalendar']
    services = {str(n): {str(k): v for k, v in p} for n, p in aux}
    service = services.get(name[:-len('.timer')] + '.service', {})
    exec_start = ' '.join(str(a) for cmd in service.get('ExecStart', []) for a in cmd[1])
    self.timers[name] = '|'.join([name, ','.join(calendar),
                                  str(bool(props.get('WakeSystem', False))).lower(),
                                  str(int(props.get('AccuracyUSec', 60000000))), exec_start])
    return _job(self)


@dbus.service.method(MAIN_IFACE, in_signature='ss', out_signature='o')
def StopUnit(self, name, mode):
    if str(name) not in self.timers:
        raise dbus.exceptions.DBusException(f'Unit {name} not loaded.',
                                            name='org.freedesktop.systemd1.NoSuchUnit')
    del self.timers[str(name)]
    return _job(self)


@dbus.service.method(MAIN_IFACE, in_signature='', out_signature='as')
def Timers(self):
    return dbus.Array(sorted(self.timers.values()), signature='s')


@dbus.service.method(MAIN_IFACE, in_signature='asas', out_signature='a(ssssssouso)')
def ListUnitsByPatterns(self, states, patterns):
    no_job = dbus.ObjectPath('/')
    return dbus.Array([(name, '', 'loaded', 'active', 'waiting', '',
                        dbus.ObjectPath(f'{MAIN_OBJ}/unit/{i}'), dbus.UInt32(0), '', no_job)
                       for i, name in enumerate(sorted(self.timers))
                       if not patterns or any(fnmatch.fnmatchcase(name, p) for p in patterns)],
                      signature='(ssssssouso)')
