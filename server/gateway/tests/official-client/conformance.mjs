// The official JavaScript client against a local stack, used as its documentation shows: every
// call a program built on the service relies on answers as a hosted project answers it.
//
//   node conformance.mjs            (ZENTORRA_URL, ZENTORRA_ANON_KEY and ZENTORRA_STACK_DIR set)
import { createClient } from '@supabase/supabase-js'
import { execFileSync } from 'node:child_process'
import assert from 'node:assert/strict'
import { test } from 'node:test'

const url = process.env.ZENTORRA_URL
const anonKey = process.env.ZENTORRA_ANON_KEY
const stack = process.env.ZENTORRA_STACK_SCRIPT
const stackDir = process.env.ZENTORRA_STACK_DIR

// The local stack serves no realtime; a client made without a WebSocket of its own (Node before
// 22) is given one that says so if it is ever used.
class NoRealtime {
  constructor() {
    throw new Error('the local stack serves no realtime')
  }
}

function client() {
  return createClient(url, anonKey, {
    auth: { persistSession: false, autoRefreshToken: false, detectSessionInUrl: false },
    realtime: { transport: NoRealtime },
  })
}

function sql(statement) {
  return execFileSync('bash', [stack, 'psql', stackDir, '-At', '-c', statement], { encoding: 'utf8' }).trim()
}

// A signed-in client with a profile.
async function player(nickname = 'Conformance') {
  const supabase = client()
  const { data, error } = await supabase.auth.signInAnonymously({ options: { data: { origin: 'conformance' } } })
  assert.equal(error, null)
  const made = await supabase.rpc('ensure_player', { p_nickname: nickname, p_language: 'en' })
  assert.equal(made.error, null)
  return { supabase, session: data.session, id: data.user.id }
}

test('anonymous sign-in with metadata gives a session whose user carries it', async () => {
  const supabase = client()
  const { data, error } = await supabase.auth.signInAnonymously({ options: { data: { colour: 'blue' } } })
  assert.equal(error, null)
  assert.equal(data.user.is_anonymous, true)
  assert.equal(data.user.user_metadata.colour, 'blue')
  assert.equal(data.session.token_type, 'bearer')
  assert.ok(data.session.refresh_token)
})

test('getUser answers the signed-in user', async () => {
  const { supabase, id } = await player()
  const { data, error } = await supabase.auth.getUser()
  assert.equal(error, null)
  assert.equal(data.user.id, id)
  assert.equal(data.user.user_metadata.origin, 'conformance')
})

test('setSession with a valid token takes the session', async () => {
  const { session, id } = await player()
  const other = client()
  const { data, error } = await other.auth.setSession({
    access_token: session.access_token,
    refresh_token: session.refresh_token,
  })
  assert.equal(error, null)
  assert.equal(data.user.id, id)
  const profile = await other.rpc('get_profile')
  assert.equal(profile.error, null)
  assert.equal(profile.data.nickname, 'Conformance')
})

test('getClaims answers the token claims', async () => {
  const { supabase, id } = await player()
  const { data, error } = await supabase.auth.getClaims()
  assert.equal(error, null)
  assert.equal(data.claims.sub, id)
  assert.equal(data.claims.role, 'authenticated')
  assert.equal(data.claims.user_metadata, undefined)
})

test('refreshSession rotates the refresh token', async () => {
  const { supabase, session } = await player()
  const { data, error } = await supabase.auth.refreshSession()
  assert.equal(error, null)
  assert.notEqual(data.session.refresh_token, session.refresh_token)
  assert.equal((await supabase.rpc('get_profile')).error, null)
})

for (const scope of ['global', 'local', 'others']) {
  test(`signOut (${scope}) revokes the refresh tokens its scope names`, async () => {
    const { supabase, session } = await player()
    const { error } = await supabase.auth.signOut({ scope })
    assert.equal(error, null)
    const reuse = await client().auth.refreshSession({ refresh_token: session.refresh_token })
    const stale = await client().auth.setSession({
      access_token: session.access_token,
      refresh_token: session.refresh_token,
    })
    if (scope === 'others') {
      // Only the user's other sessions end; this one goes on.
      assert.equal(reuse.error, null)
      assert.equal(stale.error, null)
    } else {
      assert.equal(reuse.error?.code, 'refresh_token_not_found')
      // The client reads the hosted service's session_not_found as a missing session.
      assert.equal(stale.error?.name, 'AuthSessionMissingError')
    }
  })
}

test('the access token of a signed-out session is refused', async () => {
  const { supabase, session } = await player()
  const raw = await fetch(`${url}/rest/v1/rpc/get_profile`, {
    method: 'POST',
    headers: { apikey: anonKey, Authorization: `Bearer ${session.access_token}`, 'Content-Type': 'application/json' },
    body: '{}',
  })
  assert.equal(raw.status, 200)
  assert.equal((await supabase.auth.signOut({ scope: 'local' })).error, null)
  const refused = await fetch(`${url}/rest/v1/rpc/get_profile`, {
    method: 'POST',
    headers: { apikey: anonKey, Authorization: `Bearer ${session.access_token}`, 'Content-Type': 'application/json' },
    body: '{}',
  })
  assert.equal(refused.status, 401)
  assert.equal((await refused.json()).code, 'PGRST303')
})

test("select('points,language').single() answers the player's own row as one object", async () => {
  const { supabase } = await player()
  const { data, error, status } = await supabase.from('players').select('points,language').single()
  assert.equal(error, null)
  assert.equal(status, 200)
  assert.deepEqual(data, { points: 0, language: 'en' })
})

test("update().eq('id', me).select('language').single() answers what was changed", async () => {
  const { supabase, id } = await player()
  const { data, error } = await supabase.from('players').update({ language: 'ar' }).eq('id', id).select('language').single()
  assert.equal(error, null)
  assert.deepEqual(data, { language: 'ar' })
  assert.equal((await supabase.rpc('get_profile')).data.language, 'ar')
})

test('single() that matches no row is 406 PGRST116', async () => {
  const { supabase } = await player()
  const { data, error, status } = await supabase.from('players').select('id').eq('nickname', 'nobody').single()
  assert.equal(data, null)
  assert.equal(status, 406)
  assert.equal(error.code, 'PGRST116')
  const maybe = await supabase.from('players').select('id').eq('nickname', 'nobody').maybeSingle()
  assert.equal(maybe.error, null)
  assert.equal(maybe.data, null)
})

test("select('*', {count: 'exact', head: true}) gives the count", async () => {
  const { supabase } = await player()
  const { data, error, count, status } = await supabase.from('players').select('*', { count: 'exact', head: true })
  assert.equal(error, null)
  assert.equal(status, 200)
  assert.equal(data, null)
  assert.equal(count, 1)
})

test('filters, order and range over the rows the player may see', async () => {
  const { supabase, id } = await player('Ordered')
  const { data, error, count } = await supabase
    .from('players')
    .select('nickname', { count: 'exact' })
    .in('nickname', ['Ordered', 'Other'])
    .neq('language', 'xx')
    .is('companion', null)
    .order('nickname', { ascending: false })
    .range(0, 9)
  assert.equal(error, null)
  assert.deepEqual(data, [])
  assert.equal(count, 0)
  const own = await supabase.from('players').select('id').eq('id', id).order('nickname').limit(1)
  assert.deepEqual(own.data, [{ id }])
})

for (const [name, call] of [
  ['insert', (s, id) => s.from('players').insert({ id, nickname: 'x' })],
  ['upsert', (s, id) => s.from('players').upsert({ id, nickname: 'x', points: 99999 })],
  ['delete', (s, id) => s.from('players').delete().eq('id', id)],
  ['update of a column not granted', (s, id) => s.from('players').update({ points: 99999 }).eq('id', id)],
]) {
  test(`${name} on players is refused 403 42501`, async () => {
    const { supabase, id } = await player()
    const { error, status } = await call(supabase, id)
    assert.equal(status, 403)
    assert.equal(error.code, '42501')
    assert.equal((await supabase.rpc('get_profile')).data.points, 0)
  })
}

test('insert signed out is refused 401 42501', async () => {
  const { error, status } = await client().from('players').insert({ nickname: 'x' })
  assert.equal(status, 401)
  assert.equal(error.code, '42501')
})

test('an unknown table is 404 PGRST205', async () => {
  const { supabase } = await player()
  const { error, status } = await supabase.from('no_such_table').select()
  assert.equal(status, 404)
  assert.equal(error.code, 'PGRST205')
})

test('a schema that is not exposed is 406 PGRST106', async () => {
  const { supabase } = await player()
  for (const result of [
    await supabase.schema('zentorra').from('players').select(),
    await supabase.schema('zentorra').from('players').update({ language: 'tr' }).eq('id', 'x'),
    await supabase.schema('zentorra').rpc('get_profile'),
  ]) {
    assert.equal(result.status, 406)
    assert.equal(result.error.code, 'PGRST106')
  }
})

test('a filter it cannot parse is 400 PGRST100', async () => {
  const { supabase } = await player()
  const { error, status } = await supabase.from('players').select().filter('points', 'about', '5')
  assert.equal(status, 400)
  assert.equal(error.code, 'PGRST100')
})

test("rpc('get_profile', {}, {get: true}) reads by GET", async () => {
  const { supabase } = await player()
  const { data, error, status } = await supabase.rpc('get_profile', {}, { get: true })
  assert.equal(error, null)
  assert.equal(status, 200)
  assert.equal(data.nickname, 'Conformance')
  const head = await supabase.rpc('get_profile', {}, { head: true })
  assert.equal(head.error, null)
  assert.equal(head.status, 200)
})

test('errors arrive in their hosted shape', async () => {
  const supabase = client()
  await supabase.auth.signInAnonymously()
  const none = await supabase.rpc('get_profile')
  assert.equal(none.status, 400)
  assert.equal(none.error.code, 'P0001')
  assert.equal(none.error.message, 'no_player')
  const unknown = await supabase.rpc('get_profile', { p_extra: 1 })
  assert.equal(unknown.status, 404)
  assert.equal(unknown.error.code, 'PGRST202')
  const forged = createClient(url, anonKey, {
    auth: { persistSession: false, autoRefreshToken: false },
    realtime: { transport: NoRealtime },
    global: { headers: { Authorization: 'Bearer not.a.token' } },
  })
  const bad = await forged.rpc('get_profile')
  assert.equal(bad.status, 401)
  assert.equal(bad.error.code, 'PGRST301')
  const refreshed = await client().auth.refreshSession({ refresh_token: 'no-such-token' })
  assert.equal(refreshed.error.code, 'refresh_token_not_found')
})

test('JSON numbers reach the database as written', async () => {
  const { supabase, session } = await player('Numbers')
  const round = await supabase.rpc('start_round', { p_section: 'logic', p_stage: 1 })
  assert.equal(round.error, null)
  // A JavaScript number cannot hold these: the body goes out as text, as a program would send it.
  for (const [index, response] of ['12345678901234567890', '1e400'].entries()) {
    const body = `{"p_attempt":"${round.data.attempt_id}","p_question":"${round.data.questions[index].id}",` +
      `"p_response":${response},"p_client_seconds":1.5,"p_lang":"en"}`
    const answered = await fetch(`${url}/rest/v1/rpc/submit_answer`, {
      method: 'POST',
      headers: { apikey: anonKey, Authorization: `Bearer ${session.access_token}`, 'Content-Type': 'application/json' },
      body,
    })
    assert.equal(answered.status, 200, await answered.text())
    assert.equal(
      sql(`select response = '${response}'::jsonb from attempt_answers where attempt = '${round.data.attempt_id}' ` +
          `and position = ${index}`),
      't')
  }
})

test('a whole round and every game function through rpc, in Arabic and Turkish', async () => {
  const { supabase } = await player('لاعب')
  const renamed = await supabase.rpc('ensure_player', { p_nickname: 'Oyuncuğ', p_language: 'tr' })
  assert.equal(renamed.error, null)
  assert.equal((await supabase.rpc('set_companion', { p_id: 'bilo' })).status, 204)
  const round = await supabase.rpc('start_round', { p_section: 'logic', p_stage: 1 })
  assert.equal(round.error, null)
  const [first] = round.data.questions
  const hint = await supabase.rpc('use_hint', {
    p_attempt: round.data.attempt_id, p_question: first.id, p_step: 0, p_lang: 'ar', p_state: {},
  })
  assert.equal(hint.error, null)
  for (const question of round.data.questions) {
    const answered = await supabase.rpc('submit_answer', {
      p_attempt: round.data.attempt_id, p_question: question.id, p_response: null,
      p_client_seconds: 2.5, p_lang: 'ar',
    })
    assert.equal(answered.error, null)
    assert.equal(typeof answered.data.correct, 'boolean')
    assert.ok('correct_response' in answered.data)
  }
  const finished = await supabase.rpc('finish_round', { p_attempt: round.data.attempt_id })
  assert.equal(finished.error, null)
  assert.equal(finished.data.section_id, 'logic')
  assert.equal(finished.data.stage, 1)
  const bought = await supabase.rpc('buy_hint', { p_purchase: 'conformance-1' })
  assert.equal(bought.error?.message ?? 'ok', bought.error ? 'not_enough_points' : 'ok')
  const profile = await supabase.rpc('get_profile')
  assert.equal(profile.data.nickname, 'Oyuncuğ')

  const code = await supabase.rpc('create_recovery_code')
  assert.equal(code.error, null)
  assert.equal(typeof code.data, 'string')
  const device = await player('Cihaz')
  const preview = await device.supabase.rpc('preview_recovery', { p_code: code.data })
  assert.equal(preview.error, null)
  assert.equal(preview.data.found, true)
  assert.equal(preview.data.saved.nickname, 'Oyuncuğ')
  const restored = await device.supabase.rpc('restore_with_code', { p_code: code.data, p_overwrite: true })
  assert.equal(restored.error, null)
  assert.equal(restored.data.ok, true)
  assert.equal(restored.data.profile.nickname, 'Oyuncuğ')
  // The account the progress left is closed, and its token with it.
  assert.equal((await supabase.rpc('get_profile')).status, 401)
  assert.equal((await device.supabase.rpc('delete_my_data')).status, 204)
  assert.equal((await device.supabase.rpc('get_profile')).status, 401)
})

test('several calls at once on kept-alive connections', async () => {
  const { supabase } = await player()
  const results = await Promise.all(Array.from({ length: 24 }, () => supabase.rpc('get_profile')))
  for (const result of results) assert.equal(result.error, null)
})
